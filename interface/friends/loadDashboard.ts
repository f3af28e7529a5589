import { accountKeyOf } from "../cloud/model/accountKey";
import { sharingDashboardFrom, type SharingDashboard } from "./model/sharingDashboard";
import { failureSentence } from "../cloud/model/cloudTexts";
import { errorText } from "../shell/host";
import { accountIdentity, summonerIdentity } from "../shell/persistence/accountIdentity";
import { selectActiveSummoner } from "../shell/selectors";
import type { AppState } from "../app/appState";
import type { FriendsState } from "./friendsState";
import type { FriendsContext } from "./friendsContext";
import { leagueFriendKeys } from "./model/leagueFriendKeys";
import { keptSelections } from "./model/friendsPanels";

export interface DashboardLoadOptions {
  /** Load even when the dashboard for this account is the one held. */
  readonly forced?: boolean;
}

/**
 * Puts a dashboard (or none) on screen. Ticks that no longer name a League friend or an incoming
 * request go with it, so a bulk action never sends to someone who is no longer listed.
 */
export function dashboardPatch(state: AppState, dashboard: SharingDashboard | null): Partial<FriendsState> {
  const kept = keptSelections(dashboard, state.selectedLeagueFriends, state.selectedIncomingRequests);
  return {
    sharingDashboard: dashboard,
    selectedLeagueFriends: kept.leagueFriends,
    selectedIncomingRequests: kept.incoming,
  };
}

/** "<uid>:<collection identity>", or the status text that says why there is no dashboard to load. */
function cacheKeyOf(state: AppState): { key: string } | { stop: string } {
  if (!state.cloudUser) return { stop: "Dravolin is still connecting." };
  if (!state.localCollection) return { stop: "Load or sync this Riot account before managing access." };
  const identity = accountIdentity(state.localCollection);
  const active = selectActiveSummoner(state);
  if (active && summonerIdentity(active) !== identity) {
    return { stop: "Load Collection for the active Riot account before managing friends." };
  }
  return { key: `${state.cloudUser.uid}:${identity}` };
}

/**
 * The account keys of the active summoner's League friends; none without one. A failing client
 * is reported and the dashboard loads without League friends.
 */
async function leagueKeysFor(context: FriendsContext): Promise<string[]> {
  const active = selectActiveSummoner(context.get());
  if (!active) return [];
  try {
    return await leagueFriendKeys(await context.leagueFriends(), active.puuid ?? "");
  } catch (error) {
    const text = error === undefined || error === null ? "" : errorText(error);
    context.get().setStatusMessage(`League friend sync failed: ${text || "unknown LCU error"}`);
    return [];
  }
}

/**
 * Loads the sharing dashboard for the local collection's account; resolves true when a
 * dashboard is on screen for it afterwards. A load already running for the same account is
 * joined rather than repeated, and an unforced load is skipped when that account's dashboard
 * is held. Only the latest load started puts its answer on screen.
 */
export async function loadDashboard(
  context: FriendsContext,
  options: DashboardLoadOptions = {},
): Promise<boolean> {
  const state = context.get();
  const target = cacheKeyOf(state);
  if ("stop" in target) {
    context.get().setStatusMessage(target.stop);
    context.set(dashboardPatch(state, null));
    return false;
  }
  const { key } = target;
  if (!options.forced && state.dashboardCacheKey === key) return true;
  const running = context.loads.inFlight.get(key);
  if (running) return running;

  const loaded = runLoad(context, key);
  context.loads.inFlight.set(key, loaded);
  const result = await loaded;
  if (context.loads.inFlight.get(key) === loaded) context.loads.inFlight.delete(key);
  return result;
}

/**
 * One dashboard load. An account this cloud user has not claimed yet (a new machine, a lost
 * sign-in) is claimed with the League client's proof by the gateway, which then loads again.
 */
async function runLoad(context: FriendsContext, key: string): Promise<boolean> {
  const generation = ++context.loads.latest;
  const isLatest = () => context.loads.latest === generation;
  context.set({ dashboardLoading: true });
  try {
    const leagueKeys = await leagueKeysFor(context);
    const viewerKey = await accountKeyOf(accountIdentity(context.get().localCollection));
    const answer = await context.gateway().call("loadSharingDashboard", {
      viewerRiotAccountId: viewerKey,
      leagueFriendAccountIds: leagueKeys,
    });
    // The account or the cloud user changed meanwhile, or a newer load started: not ours to show.
    const current = cacheKeyOf(context.get());
    if (!isLatest() || !("key" in current) || current.key !== key) return false;
    if (answer.ok) {
      const dashboard = sharingDashboardFrom(answer.value, viewerKey);
      context.set({
        ...dashboardPatch(context.get(), dashboard),
        dashboardCacheKey: key,
        dashboardError: "",
      });
      return true;
    }
    const sentence = failureSentence(answer.failure);
    context.get().setStatusMessage(`Access refresh failed: ${sentence}`);
    context.set({ dashboardError: sentence });
    context.get().showToast("error", "Access refresh failed");
    return false;
  } finally {
    if (isLatest()) context.set({ dashboardLoading: false });
  }
}

/** Forgets the held dashboard's key and the loads under way, so the next load asks the cloud again. */
export function forgetDashboardCache(context: FriendsContext): void {
  context.loads.inFlight.clear();
  context.set({ dashboardCacheKey: null });
}
