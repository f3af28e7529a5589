import { accountIdentity, summonerIdentity } from "../shell/persistence/accountIdentity";
import { selectActiveSummoner, selectClientName } from "../shell/selectors";
import type { AppState } from "../app/appState";

/** Why the Friends tab cannot be used yet, as its one bold line; null when it can. */
export function selectFriendsNotReady(state: AppState): string | null {
  const active = selectActiveSummoner(state);
  if (!active) {
    return "To interact with your friends and friend requests, ensure your Riot Client is running and you are signed in, then load your collection.";
  }
  const identity = accountIdentity(state.localCollection);
  if (identity === "" || identity !== summonerIdentity(active)) {
    const name = selectClientName(state) || "this Riot account";
    return `Load ${name}'s collection before managing friends and friend requests.`;
  }
  if (!state.cloudUser) return "Friend access is getting ready. Try again in a moment.";
  return null;
}

/** The line under the Friends heading. */
export function selectFriendsStatusLine(state: AppState): string {
  if (state.dashboardLoading) return "Refreshing friend access";
  if (state.sharingBusy) return "Updating friends";
  if (!state.sharingDashboard) {
    return state.dashboardError !== ""
      ? "Friend access could not be loaded"
      : "Load your collection to manage Dravolin friends";
  }
  return state.sharingDashboard.isCloudRegistered
    ? "Friend state is loaded"
    : "Load Collection to finish setting up this Riot account in Dravolin";
}

/** Adding friends waits for a settled dashboard of an account the cloud knows. */
export function selectAddControlsLocked(state: AppState): boolean {
  return state.dashboardLoading || state.sharingBusy || state.sharingDashboard?.isCloudRegistered !== true;
}
