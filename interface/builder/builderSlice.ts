import type { AppSlice } from "../app/appState";
import type { Lane } from "../catalog/lanes";
import type { BuilderRecord } from "./accountRecordCodec";
import type { BuilderFeatureState } from "./builderFeature";
import { createFilterActions } from "./filterActions";
import type { Candidate } from "./model/candidateList";
import type { ChampionFieldState } from "./model/championLockInput";
import type { ChipRemoval } from "./model/chips";
import {
  type BuilderToggles,
  DEFAULT_FILTERS,
  DEFAULT_TOGGLES,
  type FilterRecord,
} from "./model/filterRecord";
import type { MasteryMode } from "./model/masteryFilter";
import type { LockKind } from "./model/slotOperations";
import { emptySlots } from "./model/slotRecord";
import type { EntryField } from "./model/typedEntries";
import { createSlotActions } from "./slotActions";
import { createSlotFieldActions } from "./slotFieldActions";

/** What a slot card's text fields hold while the user types in them. */
export interface SlotFieldTexts {
  /** The player field's typed text, or null when it shows the slot's label. */
  readonly player: string | null;
  readonly champion: ChampionFieldState;
}

/** The typed texts of the slot cards, by slot id; a slot not listed shows its labels. */
export type SlotFields = Readonly<Record<string, SlotFieldTexts>>;

/** The builder's view of an account: filters, typed texts and open dialogs (not stored). */
interface BuilderView {
  readonly filters: FilterRecord;
  readonly toggles: BuilderToggles;
  readonly slotFields: SlotFields;
  readonly explanationOpen: boolean;
  readonly loreNoteOpen: boolean;
  /** The slot whose skin details dialog is open. */
  readonly skinDetailsSlotId: string | null;
  /** The slot being dragged by its lane label. */
  readonly draggingSlotId: string | null;
}

/** The player and champion lock fields of the slot cards. */
export interface SlotFieldActions {
  playerFieldFocus(slotId: string): void;
  playerFieldChange(slotId: string, text: string): void;
  playerFieldCommit(slotId: string): void;
  championFieldPress(slotId: string): void;
  championFieldChange(slotId: string, text: string): void;
  championFieldCommit(slotId: string): void;
  /** A suggestion of the champion lock field: a champion id, or null for "None". */
  championFieldChoose(slotId: string, championId: string | null): void;
}

/** What a slot holds: its player, pick, locks and place. */
export interface SlotActions {
  assignPlayer(slotId: string, sourceId: string): void;
  /** Opens the skin picker of a slot that has a (resolved) player. */
  openSlotPicker(slotId: string): void;
  pickSkin(slotId: string, candidate: Candidate): void;
  clearSelection(slotId: string): void;
  nextForm(slotId: string): void;
  toggleLock(slotId: string, kind: LockKind): void;
  setSlotMastery(slotId: string, text: string): void;
  setSlotMasteryMode(slotId: string, mode: MasteryMode): void;
  moveSlot(draggedId: string, targetId: string): void;
  setDraggingSlot(slotId: string | null): void;
  /** A collection read returned another account: slots of `self` lose pick, champion lock and locks. */
  clearSelfSlots(): void;
  /**
   * Brings the slots in line with the players and the catalog: a player that has gone takes its
   * slots with it (until friends' collections have been delivered for the account in use, a
   * player not known yet is kept: it is probably a friend's), and no champion is picked twice.
   */
  keepSlotsValid(): void;
}

/** The filter bar above the slots, and its resets. */
export interface FilterActions {
  setDravolinisticOnly(on: boolean): void;
  setWithinReach(on: boolean): void;
  setLaneFit(on: boolean): void;
  setLockLanes(on: boolean): void;
  setQuery(text: string): void;
  typeFilter(field: EntryField, text: string): void;
  enterFilter(field: EntryField, text: string): void;
  /** A suggestion chosen from a filter field's list, by its value. */
  chooseFilter(field: EntryField, value: string): void;
  focusFilter(field: EntryField): void;
  setMastery(text: string): void;
  setMasteryMode(mode: MasteryMode): void;
  setLane(lane: Lane | ""): void;
  setIncludeBase(on: boolean): void;
  removeChip(removal: ChipRemoval): void;
  resetFilters(): void;
  resetAll(): void;
}

/** The Build tab's state: the five slots, saved comps, the filter bar and the builder's dialogs. */
export interface BuilderSlice
  extends BuilderRecord, BuilderView, SlotFieldActions, SlotActions, FilterActions {
  setExplanationOpen(open: boolean): void;
  toggleLoreNote(): void;
  openSkinDetails(slotId: string): void;
  closeSkinDetails(): void;
}

/** The builder's fresh start for an account: filters and toggles back to defaults, nothing typed or open. */
const FRESH_VIEW: BuilderView = {
  filters: DEFAULT_FILTERS,
  toggles: DEFAULT_TOGGLES,
  slotFields: {},
  explanationOpen: false,
  loreNoteOpen: false,
  skinDetailsSlotId: null,
  draggingSlotId: null,
};

/** What the builder takes from an account switched to. */
export function builderAccountSwitched(loaded: { readonly state: BuilderRecord }): Partial<BuilderSlice> {
  return { ...FRESH_VIEW, slots: loaded.state.slots, savedLoadouts: loaded.state.savedLoadouts };
}

/** A sign-out empties the slots and saved comps in memory (the stored record stays). */
export function builderReset(): Partial<BuilderSlice> {
  return builderAccountSwitched({ state: { slots: emptySlots(), savedLoadouts: [] } });
}

export const createBuilderSlice =
  (stored: BuilderRecord): AppSlice<BuilderSlice, BuilderFeatureState> =>
  (set, get) => ({
    ...FRESH_VIEW,
    slots: stored.slots,
    savedLoadouts: stored.savedLoadouts,
    ...createSlotFieldActions(set, get),
    ...createSlotActions(set, get),
    ...createFilterActions(set, get),
    setExplanationOpen: (open) => set({ explanationOpen: open }),
    toggleLoreNote: () => set({ loreNoteOpen: !get().loreNoteOpen }),
    openSkinDetails: (slotId) => set({ skinDetailsSlotId: slotId }),
    closeSkinDetails: () => set({ skinDetailsSlotId: null }),
  });
