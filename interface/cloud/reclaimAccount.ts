import { accountIdentity } from "../shell/persistence/accountIdentity";
import type { AppState } from "../shell/store";
import { accountKeyOf } from "./model/accountKey";
import type { CloudGateway } from "./cloudGateway";
import { failureSentence, failureShortText, failureText } from "./model/cloudTexts";
import { sharedCollectionsFrom } from "./model/sharedCollections";

type Set = (patch: Partial<AppState>) => void;
type Get = () => AppState;

/**
 * Loads the sharing dashboard again, forced and marked as a re-claim (so a second refusal is
 * reported rather than re-claimed again); resolves true when the dashboard arrived. Its own
 * failures are reported by the dashboard load.
 */
export type DashboardReload = () => Promise<boolean>;

/**
 * Re-connects the local collection's Riot account to the current cloud user, after the sharing
 * dashboard was refused because the account's cloud record belongs to an earlier anonymous user
 * (a new machine, or a lost sign-in). The upload itself claims the account.
 */
export async function reclaimAccount(
  set: Set,
  get: Get,
  gateway: CloudGateway,
  reload: DashboardReload,
  dashboardFailure: string,
): Promise<void> {
  const { localCollection: collection, catalog } = get();
  if (!collection || !catalog) return;
  set({ uploading: true, statusMessage: "Reconnecting this Riot account to the current Dravolin session." });
  const synced = await gateway.call("syncCollection", {
    summoner: {
      summoner_id: collection.summonerId,
      puuid: collection.puuid ?? null,
      display_name: collection.displayName,
      game_name: collection.gameName ?? null,
      tag_line: collection.tagLine ?? null,
      profile_icon_id: collection.profileIconId ?? null,
    },
    ownedSkinIds: collection.ownedSkinIds,
    ownedChromaIdsBySkinId: collection.ownedChromaIdsBySkinId ?? {},
    championMasteryLevels: collection.championMasteryLevels ?? {},
    catalogVersion: catalog.version,
  });
  if (synced.ok) {
    if (await reload()) {
      const key = await accountKeyOf(accountIdentity(collection));
      const shared = await gateway.call("loadVisibleCollections", { viewerRiotAccountId: key });
      if (shared.ok) {
        set({
          sharedCollections: sharedCollectionsFrom(shared.value),
          statusMessage: "Friend access refreshed for this Riot account.",
        });
      } else {
        set({
          statusMessage: `Shared collection refresh failed: ${failureSentence(shared.failure)}`,
        });
      }
    }
  } else {
    const own = failureText(synced.failure);
    const said = synced.failure.code !== "" || synced.failure.message !== "";
    const text = said ? own : dashboardFailure;
    set({
      statusMessage: `Access refresh failed: ${said ? failureSentence(synced.failure) : dashboardFailure}`,
    });
    get().showToast("error", failureShortText(text));
  }
  set({ uploading: false });
}
