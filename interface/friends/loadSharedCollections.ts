import { failureSentence } from "../cloud/model/cloudTexts";
import { accountKeyOf } from "../cloud/model/accountKey";
import { sharedCollectionsFrom } from "../cloud/model/sharedCollections";
import { summonerIdentity } from "../shell/persistence/accountIdentity";
import { selectEffectiveSummoner } from "../shell/selectors";
import type { AppState } from "../app/appState";
import type { FriendsContext } from "./friendsContext";

/** "load" when the account or user changed; "refresh" after the Refresh button or an action. */
export type SharedLoadKind = "load" | "refresh";

function viewerOf(state: AppState): string {
  if (!state.cloudUser) return "";
  const identity = summonerIdentity(selectEffectiveSummoner(state));
  return identity === "" ? "" : `${state.cloudUser.uid}:${identity}`;
}

/**
 * Loads the friends' collections the effective summoner may see; they become the builder's
 * shared players. An answer that arrives after the user or the account changed is dropped.
 */
export async function loadSharedCollections(context: FriendsContext, kind: SharedLoadKind): Promise<void> {
  const state = context.get();
  const viewer = viewerOf(state);
  if (viewer === "") {
    // The same empty list stays, so the builder does not take "emptied" for "friends delivered".
    if (state.sharedCollections.length > 0) state.receiveSharedCollections([]);
    return;
  }
  const key = await accountKeyOf(summonerIdentity(selectEffectiveSummoner(state)));
  const answer = await context.gateway().call("loadVisibleCollections", { viewerRiotAccountId: key });
  if (viewerOf(context.get()) !== viewer) return;
  if (answer.ok) {
    context.get().receiveSharedCollections(sharedCollectionsFrom(answer.value));
    return;
  }
  const message = failureSentence(answer.failure);
  const lead = kind === "load" ? "Shared collection load failed" : "Shared collection refresh failed";
  context.get().setStatusMessage(`${lead}: ${message}`);
}
