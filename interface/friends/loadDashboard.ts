import { accountKeyOf } from "../cloud/model/accountKey";
import { sharingDashboardFrom, type SharingDashboard } from "../cloud/model/sharingDashboard";
import { failureSentence, failureText } from "../cloud/model/cloudTexts";
import { errorText } from "../shell/host";
import { accountIdentity, summonerIdentity } from "../shell/persistence/accountIdentity";
import { selectActiveSummoner } from "../shell/selectors";
import type { AppState } from "../shell/store";
import type { FriendsContext } from "./friendsContext";
import { leagueFriendKeys } from "../cloud/model/leagueFriendKeys";
import { keptSelections } from "../cloud/model/friendsPanels";

export interface DashboardLoadOptions {
  /** Load even when the dashboard for this account is the one held. */
  readonly forced?: boolean;
  /** This load follows a re-claim: a second refusal is reported, not re-claimed again. */
  readonly reclaim?: boolean;
}

/**
 * Puts a dashboard (or none) on screen. Ticks that no longer name a League friend or an incoming
 * request go with it, so a bulk action never sends to someone who is no longer listed.
 */
export function dashboardPatch(state: AppState, dashboard: SharingDashboard | null): Partial<AppState> {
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
    context.set({ statusMessage: `League friend sync failed: ${text || "unknown LCU error"}` });
    return [];
  }
}

function collectionReady(state: AppState): boolean {
  const active = selectActiveSummoner(state);
  const identity = accountIdentity(state.localCollection);
  return identity !== "" && active !== null && summonerIdentity(active) === identity;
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
    context.set({ ...dashboardPatch(state, null), statusMessage: target.stop });
    return false;
  }
  const { key } = target;
  if (!options.forced && state.dashboardCacheKey === key) return true;
  const running = context.loads.inFlight.get(key);
  if (running) return running;

  const outcome = runLoad(context, key, options);
  const loaded = outcome.then((result) => result.loaded);
  context.loads.inFlight.set(key, loaded);
  const { refusal } = await outcome;
  if (context.loads.inFlight.get(key) === loaded) context.loads.inFlight.delete(key);
  if (refusal === null) return loaded;
  // The in-flight entry is gone by now, so the re-claim's own reload does not wait for this load.
  await context.get().reclaimAccount(() => {
    context.set({ dashboardCacheKey: null });
    return loadDashboard(context, { forced: true, reclaim: true });
  }, refusal);
  return context.get().dashboardCacheKey === key;
}

interface LoadOutcome {
  readonly loaded: boolean;
  /** The failure text when the account has to be re-claimed before the dashboard can load. */
  readonly refusal: string | null;
}

const NOT_LOADED: LoadOutcome = { loaded: false, refusal: null };

async function runLoad(
  context: FriendsContext,
  key: string,
  options: DashboardLoadOptions,
): Promise<LoadOutcome> {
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
    if (!isLatest() || !("key" in current) || current.key !== key) return NOT_LOADED;
    if (answer.ok) {
      const dashboard = sharingDashboardFrom(answer.value, viewerKey);
      context.set({
        ...dashboardPatch(context.get(), dashboard),
        dashboardCacheKey: key,
        dashboardError: "",
      });
      return { loaded: true, refusal: null };
    }
    const text = failureText(answer.failure);
    const state = context.get();
    if (text.includes("permission-denied") && !options.reclaim && collectionReady(state) && state.catalog) {
      return { loaded: false, refusal: text };
    }
    const sentence = failureSentence(answer.failure);
    context.set({ statusMessage: `Access refresh failed: ${sentence}`, dashboardError: sentence });
    state.showToast("error", "Access refresh failed");
    return NOT_LOADED;
  } finally {
    if (isLatest()) context.set({ dashboardLoading: false });
  }
}

/** Forgets the held dashboard's key and the loads under way, so the next load asks the cloud again. */
export function forgetDashboardCache(context: FriendsContext): void {
  context.loads.inFlight.clear();
  context.set({ dashboardCacheKey: null });
}
