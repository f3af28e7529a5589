import type { AppState } from "../store";
import { writeAccountRecord } from "./accountRecords";
import { changedPreferences, writePreference } from "./preferences";

/**
 * Writes what changed between two store states: each changed preference under its key, and
 * the account's record when the account or any of its stored parts changed (the collection,
 * and the builder's slots and saved loadouts).
 */
export function persistChanges(state: AppState, previous: AppState): void {
  for (const name of changedPreferences(state.preferences, previous.preferences)) {
    writePreference(name, state.preferences[name]);
  }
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
