import { accountIdentity } from "../shell/persistence/accountIdentity";
import { selectActiveSummoner, selectClientIdentity } from "../shell/selectors";
import type { IsCurrent } from "../shell/latestAnswer";
import type { AppState, AppStore } from "../app/appState";

/** What a normal dashboard load follows; any change starts one while the collection is ready. */
function dashboardWatch(state: AppState): string | null {
  const client = selectClientIdentity(state);
  const collection = accountIdentity(state.localCollection);
  // Ready: a local collection that belongs to the account signed in to the client.
  if (collection === "" || client !== collection || !selectActiveSummoner(state)) return null;
  return [
    state.syncCounter,
    client,
    state.catalog?.version ?? "",
    state.cloudUser?.uid ?? "",
    collection,
  ].join("|");
}

/** What the friends' collections follow: the client's account, the collection's ids and the user. */
function sharedWatch(state: AppState): string {
  const collection = state.localCollection;
  return [
    selectClientIdentity(state),
    collection?.puuid ?? "",
    collection?.summonerId ?? "",
    state.cloudUser?.uid ?? "",
  ].join("|");
}

/**
 * Keeps the Friends tab and the builder's shared players in step with the account, the cloud
 * user and each upload. An upload has changed what the cloud knows, so its dashboard is loaded
 * afresh rather than taken from the cache.
 */
export function followFriends(store: AppStore, isCurrent: IsCurrent): () => void {
  let dashboard: string | null = null;
  let shared: string | null = null;
  let syncCounter = store.getState().syncCounter;

  function check() {
    if (!isCurrent()) return;
    const state = store.getState();
    const nextShared = sharedWatch(state);
    if (nextShared !== shared) {
      shared = nextShared;
      void state.loadSharedCollections("load");
    }
    if (state.syncCounter !== syncCounter) {
      syncCounter = state.syncCounter;
      state.forgetSharingDashboard();
    }
    const nextDashboard = dashboardWatch(state);
    if (nextDashboard !== dashboard) {
      dashboard = nextDashboard;
      if (nextDashboard !== null) void state.loadSharingDashboard();
    }
  }

  check();
  return store.subscribe(check);
}
