import { createStore } from "zustand/vanilla";
import { loadStartupAccount } from "../persistence/accountRecords";
import type { AccountRecordCodec } from "../persistence/accountState";
import { persistPreferences } from "../persistence/persistPreferences";
import { readPreferences } from "../persistence/preferences";
import { createShellSlices, shellReset } from "../shellSlices";
import type { ShellState, ShellStore } from "../shellState";
import { hostUpdateGateway, type UpdateGateway } from "../update/updateGateway";

/** A record with no feature part: the shell alone keeps only the collection. */
const COLLECTION_ONLY: AccountRecordCodec<object> = { empty: () => ({}), decode: () => ({}) };

/**
 * The shell's state alone, started from whatever is in storage now: what the shell's own tests
 * render from. An account switch keeps nothing but the collection; a full reset is the shell's.
 */
export function shellStoreFromStorage(updater: UpdateGateway = hostUpdateGateway): ShellStore {
  const store = createStore<ShellState>()((set, get) => ({
    ...createShellSlices({
      preferences: readPreferences(),
      account: loadStartupAccount(COLLECTION_ONLY),
      updater: () => updater,
    })(set, get),
    switchAccount: (identity) => set({ accountIdentity: identity, localCollection: null }),
    fullReset: (message) => set({ ...shellReset(), statusMessage: message }),
    keepCollectionFor: () => {},
  }));
  store.subscribe(persistPreferences);
  return store;
}
