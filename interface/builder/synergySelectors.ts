import type { Catalog } from "../catalog/catalogTypes";
import type { AppState } from "../app/appState";
import type { SlotFieldTexts } from "./builderSlice";
import { selectLoreIndex, selectPlayers, selectStoreList } from "./builderSelectors";
import { lastResultMemo } from "./lastResultMemo";
import { championFieldCommit } from "./model/championLockInput";
import { pairings } from "./model/pairings";
import { ANY_FRIEND_ID, type Player } from "./model/players";
import type { RandomInput } from "./model/randomTypes";
import { dravolinRating, type DravolinRating } from "./model/rating";
import type { SlotRecord } from "./model/slotRecord";

/**
 * Slot id → the champion a slot's champion field would settle on if left now, for the slots
 * whose field holds typed text; Random honours what the user is typing.
 */
const typedLocksOf = lastResultMemo(
  (
    catalog: Catalog | null,
    slots: readonly SlotRecord[],
    fields: Readonly<Record<string, SlotFieldTexts>>,
  ): Readonly<Record<string, string | null>> => {
    const locks: Record<string, string | null> = {};
    for (const slot of slots) {
      const field = fields[slot.id]?.champion;
      if (!field || field.typing === null) continue;
      const { lock } = championFieldCommit(catalog?.champions ?? [], field);
      locks[slot.id] = lock === undefined ? slot.championLockId : lock;
    }
    return locks;
  },
);

/** Everything one Random press reads, as it stands now. */
export function selectRandomInput(state: AppState): RandomInput {
  return {
    catalog: state.catalog,
    slots: state.slots,
    players: selectPlayers(state),
    filters: state.filters,
    toggles: { ...state.toggles, laneFit: state.preferences.laneFit },
    mode: state.preferences.randomMode,
    hideLegacyFromRandom: state.preferences.hideLegacyFromRandom,
    storeList: selectStoreList(state),
    loreIndex: selectLoreIndex(state),
    effectiveChampionLocks: typedLocksOf(state.catalog, state.slots, state.slotFields),
  };
}

/** Random needs a catalog and a slot with "Any Collection" or a player that exists. */
export function selectRandomDisabled(state: AppState): boolean {
  if (!state.catalog) return true;
  const players = selectPlayers(state);
  return !state.slots.some(
    (slot) => slot.sourceId === ANY_FRIEND_ID || players.some((player) => player.id === slot.sourceId),
  );
}

/** Whether some slot is set to "Any Collection", which can make Random slow. */
export function selectAnyCollectionAssigned(state: AppState): boolean {
  return state.slots.some((slot) => slot.sourceId === ANY_FRIEND_ID);
}

export interface RatingView {
  readonly rating: DravolinRating | null;
  readonly pairingCount: number;
}

const ratingOf = lastResultMemo(
  (catalog: Catalog | null, slots: readonly SlotRecord[], players: readonly Player[]): RatingView => {
    if (!catalog) return { rating: null, pairingCount: 0 };
    const filled = pairings(slots, players, catalog);
    return { rating: dravolinRating(filled, catalog), pairingCount: filled.length };
  },
);

/** The comp's Dravolin Rating (none until all five slots hold a skin) and how many do. */
export function selectRatingView(state: AppState): RatingView {
  return ratingOf(state.catalog, state.slots, selectPlayers(state));
}

/** The badge shows while "Dravolinistic Only" and the "Dravolin Rating" setting are on. */
export function selectRatingShown(state: AppState): boolean {
  return state.toggles.dravolinisticOnly && state.preferences.dravolinRatingEnabled;
}
