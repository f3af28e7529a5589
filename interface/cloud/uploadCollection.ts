import type { CollectionSnapshot } from "../shell/hostRecords";
import type { AppState } from "../app/appState";
import type { CloudFeatureState } from "./cloudFeature";
import { accountKeyOf } from "./model/accountKey";
import { summonerIdentity } from "../shell/persistence/accountIdentity";
import type { CloudGateway } from "./cloudGateway";
import { failureSentence, failureShortText, failureText } from "./model/cloudTexts";
import { sharedCollectionsFrom } from "./model/sharedCollections";

/** Writes the cloud feature's own fields. */
type Set = (patch: Partial<CloudFeatureState>) => void;
type Get = () => AppState;

/** The display name the cloud answered with, else the one the client gave. */
function syncedName(answer: unknown, fallback: string): string {
  const name = (answer as { displayName?: unknown } | null)?.displayName;
  return typeof name === "string" && name !== "" ? name : fallback;
}

/**
 * Uploads a freshly read collection in the background. `summary` is the read's summary text S,
 * which every status of the upload starts with. Only the latest upload applies its outcome: a
 * full reset or a newer upload meanwhile makes this one end silently. When the upload had to claim
 * the account and the claim found it last used from another installation, the final status ends
 * with that notice, so the upload's own status does not hide it.
 */
export async function uploadCollection(
  set: Set,
  get: Get,
  gateway: CloudGateway,
  snapshot: CollectionSnapshot,
  summary: string,
): Promise<void> {
  const start = get();
  if (!start.cloudUser || !start.catalog) {
    get().setStatusMessage(`${summary}. Dravolin sync is not connected yet.`);
    return;
  }
  const generation = start.uploadGeneration + 1;
  get().setStatusMessage(`${summary}. Dravolin sync is running in the background.`);
  set({ uploadGeneration: generation, uploading: true });
  const latest = () => get().uploadGeneration === generation;
  const noticeBefore = start.ownershipNotice;

  const synced = await gateway.call("syncCollection", {
    summoner: snapshot.summoner,
    ownedSkinIds: snapshot.owned_skin_ids,
    ownedChromaIdsBySkinId: snapshot.owned_chroma_ids_by_skin_id,
    championMasteryLevels: snapshot.champion_mastery_levels,
    catalogVersion: start.catalog.version,
  });
  if (synced.ok) {
    const name = syncedName(synced.value, snapshot.summoner.display_name);
    const key = await accountKeyOf(summonerIdentity(snapshot.summoner));
    const shared = await gateway.call("loadVisibleCollections", { viewerRiotAccountId: key });
    let refresh = "";
    if (shared.ok) {
      if (latest()) get().receiveSharedCollections(sharedCollectionsFrom(shared.value));
    } else {
      refresh = `. Shared collection refresh failed: ${failureSentence(shared.failure)}`;
    }
    if (latest()) {
      const notice = get().ownershipNotice;
      const told = notice !== null && notice !== noticeBefore ? ` ${notice}` : "";
      get().showToast("success", "Sync complete");
      get().setStatusMessage(`${summary}. Synced ${name}${refresh}.${told}`);
      set({ syncCounter: get().syncCounter + 1, lastSyncError: null });
    }
  } else if (latest()) {
    const text = failureText(synced.failure);
    console.error("Dravolin sync failed", synced.failure);
    get().showToast("error", failureShortText(text));
    get().setStatusMessage(`${summary}. Sync failed: ${failureSentence(synced.failure)}`);
    set({ lastSyncError: { at: new Date().toISOString(), message: text } });
  }
  if (latest()) set({ uploading: false });
}
