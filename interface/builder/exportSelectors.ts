import type { Catalog } from "../catalog/catalogTypes";
import type { AppState } from "../app/appState";
import { selectPlayers } from "./builderSelectors";
import { lastResultMemo } from "./lastResultMemo";
import { type Pairing, pairings } from "./model/pairings";
import { readSavedLoadout, type SavedLoadoutRecord } from "./model/savedLoadouts";
import type { Player } from "./model/players";
import type { SlotRecord } from "./model/slotRecord";
import type { SavedLoadout } from "./accountRecordCodec";
import { selectRatingShown, selectRatingView } from "./synergySelectors";

const NO_PAIRINGS: readonly Pairing[] = [];

const pairingsOf = lastResultMemo(
  (catalog: Catalog | null, slots: readonly SlotRecord[], players: readonly Player[]): readonly Pairing[] =>
    catalog ? pairings(slots, players, catalog) : NO_PAIRINGS,
);

/** The comp's filled slots, in slot order: what Save stores and Copy shares. */
export function selectPairings(state: AppState): readonly Pairing[] {
  return pairingsOf(state.catalog, state.slots, selectPlayers(state));
}

/** The rating Copy includes: only while the badge is shown and the comp has one. */
export function selectCopyRating(state: AppState) {
  if (!selectRatingShown(state)) return null;
  return selectRatingView(state).rating;
}

const savedOf = lastResultMemo((stored: readonly SavedLoadout[]): readonly SavedLoadoutRecord[] =>
  stored.map(readSavedLoadout).filter((record): record is SavedLoadoutRecord => record !== null),
);

/** The saved comps the Saved tab can show, newest first. */
export function selectSavedLoadouts(state: AppState): readonly SavedLoadoutRecord[] {
  return savedOf(state.savedLoadouts);
}
