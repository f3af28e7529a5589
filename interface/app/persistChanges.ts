import type { AppState } from "./appState";
import { writeAccountRecord } from "../shell/persistence/accountRecords";
import { persistPreferences } from "../shell/persistence/persistPreferences";

/**
 * Writes what changed between two store states: each changed preference under its key, and
 * the account's record when the account or any of its stored parts changed (the collection,
 * and the builder's slots and saved loadouts).
 */
export function persistChanges(state: AppState, previous: AppState): void {
  persistPreferences(state, previous);
  const accountChanged =
    state.accountIdentity !== previous.accountIdentity ||
    state.localCollection !== previous.localCollection ||
    state.slots !== previous.slots ||
    state.savedLoadouts !== previous.savedLoadouts;
  if (accountChanged) {
    writeAccountRecord({
      identity: state.accountIdentity,
      collection: state.localCollection,
      slots: state.slots,
      savedLoadouts: state.savedLoadouts,
    });
  }
}
