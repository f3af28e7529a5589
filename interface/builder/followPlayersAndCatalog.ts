import type { AppStore } from "../app/appState";

/*
 * The slots follow the players and the catalog: a player that has gone takes its slots with it,
 * and a new catalog may reveal two picks of one champion. The fix is applied after the change
 * that caused it has been delivered to every listener, so the stored record is written in order.
 * (`keepSlotsValid` says what stays.)
 */
export function followPlayersAndCatalog(store: AppStore): () => void {
  let scheduled = false;
  const reconcile = () => {
    scheduled = false;
    store.getState().keepSlotsValid();
  };
  const schedule = () => {
    if (scheduled) return;
    scheduled = true;
    queueMicrotask(reconcile);
  };
  const stop = store.subscribe((state, previous) => {
    if (
      state.localCollection !== previous.localCollection ||
      state.sharedCollections !== previous.sharedCollections ||
      state.sharedCollectionsLoaded !== previous.sharedCollectionsLoaded ||
      state.catalog !== previous.catalog
    ) {
      schedule();
    }
  });
  schedule();
  return stop;
}
