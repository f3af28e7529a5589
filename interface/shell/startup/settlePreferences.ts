import { writePreferences } from "../persistence/preferences";
import type { LaunchContext } from "./launch";

/**
 * Replaces an accent theme or language this version does not know, then writes every
 * preference once, so that after the first launch each key exists with its value.
 */
export function settlePreferences({ store }: LaunchContext): void {
  store.getState().replaceUnknownPreferences();
  writePreferences(store.getState().preferences);
}
