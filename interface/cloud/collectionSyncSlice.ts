import { accountIdentity } from "../shell/persistence/accountIdentity";
import {
  selectActiveSummoner,
  selectClientIdentity,
  selectClientName,
  selectCollectionIdentity,
} from "../shell/selectors";
import type { AppSlice } from "../app/appState";
import { readCollection } from "./collectionRead";
import { accountStatusText, trackAccount, type SeenClient } from "./model/accountTracking";
import { automaticRead } from "./model/automaticRead";
import { selectCollectionReady, selectHasState } from "./syncSelectors";

/** Reading the collection from the League client, and following the client's account. */
export interface CollectionSyncSlice {
  /** A collection read is under way. */
  readonly readingCollection: boolean;
  /** Advanced by a full reset: a read that started before it keeps its result for its account. */
  readonly readGeneration: number;
  /** What the previous client status showed; null before the first status of the launch. */
  readonly lastSeenClient: SeenClient | null;
  /** The account an automatic read was last started for; "" when none. */
  readonly lastAutomaticIdentity: string;

  /** Reads the collection from the client (the header button, or an automatic read). */
  readCollection(trigger: "button" | "automatic"): Promise<void>;
  /**
   * Follows the client's account after a new client status (or a cloud connection found lost):
   * resets on sign-out and lost connection, switches to another account's stored state.
   */
  trackClientAccount(connectionJustLost: boolean): void;
  /** Starts the automatic read when an account with a loaded collection shows up in the client. */
  checkAutomaticRead(): void;
}

export const createCollectionSyncSlice: AppSlice<CollectionSyncSlice> = (set, get) => ({
  readingCollection: false,
  readGeneration: 0,
  lastSeenClient: null,
  lastAutomaticIdentity: "",

  readCollection: (trigger) => readCollection(set, get, trigger),

  trackClientAccount: (connectionJustLost) => {
    const before = get();
    const current = selectClientIdentity(before);
    const decision = trackAccount({
      current,
      running: before.clientStatus?.is_running ?? false,
      lastSeen: before.lastSeenClient,
      notConnected: before.connectionSettled && before.cloudUser === null,
      connectionJustLost,
      hasState: selectHasState(before),
      accountIdentity: before.accountIdentity,
    });
    set({ lastSeenClient: decision.seen });
    const { action } = decision;
    if (action.kind === "reset") get().fullReset(action.message);
    if (action.kind !== "announce") return;

    // Whether this account's collection is at hand: the one the switch loaded, else the one held
    // before (so a switch to an account with nothing stored still names the previous one).
    let reference = selectCollectionIdentity(before);
    if (action.switchTo !== null) {
      get().switchAccount(action.switchTo);
      const loaded = get().localCollection;
      if (loaded) reference = accountIdentity(loaded);
    }
    get().setStatusMessage(accountStatusText(selectClientName(before), reference, current));
    if (action.toast) get().showToast("success", "League account changed");
  },

  checkAutomaticRead: () => {
    const state = get();
    const decision = automaticRead({
      clientIdentity: selectActiveSummoner(state) ? selectClientIdentity(state) : "",
      lastAutomatic: state.lastAutomaticIdentity,
      enabled: state.preferences.autoSyncOnClientDiscovery,
      collectionReady: selectCollectionReady(state),
      cloudUser: state.cloudUser !== null,
      catalog: state.catalog !== null,
      busy: state.readingCollection || state.uploading,
    });
    if (decision.lastAutomatic !== state.lastAutomaticIdentity)
      set({ lastAutomaticIdentity: decision.lastAutomatic });
    if (decision.start) void get().readCollection("automatic");
  },
});

/**
 * A full reset marks a read in flight as started before it. The read itself goes on (the button
 * stays busy until it ends) and its result goes to the account it names.
 */
export const collectionSyncReset = (state: CollectionSyncSlice) => ({
  readGeneration: state.readGeneration + 1,
});
