import type { LcuStatus } from "../shell/hostRecords";
import type { AppStore } from "../app/appState";

/**
 * Runs the account tracking after every new client status (and when the cloud connection is
 * found lost), then the automatic-read check after every change. Changes made by these two
 * while they run do not start them again: the check that follows the tracking sees its result.
 */
export function followCollectionSync(store: AppStore): () => void {
  let seenStatus: LcuStatus | null = null;
  let wasLost = false;
  let running = false;

  function check() {
    if (running) return;
    running = true;
    try {
      const state = store.getState();
      const lost = state.connectionSettled && state.cloudUser === null;
      const justLost = lost && !wasLost;
      wasLost = lost;
      const newStatus = state.clientStatus !== seenStatus;
      seenStatus = state.clientStatus;
      // Before the first status there is no account to follow; that status is compared with none.
      if (state.clientStatus !== null && (newStatus || justLost)) state.trackClientAccount(justLost);
      store.getState().checkAutomaticRead();
    } finally {
      running = false;
    }
  }

  check();
  return store.subscribe(check);
}
