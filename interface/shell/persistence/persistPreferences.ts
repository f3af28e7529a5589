import type { PreferencesSlice } from "../slices/preferencesSlice";
import { changedPreferences, writePreference } from "./preferences";

/** Writes each preference that changed between two states under its own key. */
export function persistPreferences(state: PreferencesSlice, previous: PreferencesSlice): void {
  for (const name of changedPreferences(state.preferences, previous.preferences)) {
    writePreference(name, state.preferences[name]);
  }
}
