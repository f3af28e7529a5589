import type { Lane } from "../catalog/lanes";
import type { AppSlice, AppState } from "../shell/store";
import type { BuilderRecord, SavedLoadout } from "./accountRecordCodec";
import { selectFieldOptions, selectPlayers, selectSlot, selectSlotPlayer } from "./builderSelectors";
import type { Candidate } from "./model/candidateList";
import {
  CHAMPION_FIELD_IDLE,
  type ChampionFieldResult,
  type ChampionFieldState,
  championFieldChange,
  championFieldChoose,
  championFieldCommit,
  championFieldPress,
} from "./model/championLockInput";
import { type ChipRemoval, removeChip } from "./model/chips";
import {
  type BuilderToggles,
  DEFAULT_FILTERS,
  DEFAULT_TOGGLES,
  type FilterRecord,
  type FilterState,
} from "./model/filterRecord";
import { type MasteryMode, encodeMastery, masteryFromText, masteryNumber } from "./model/masteryFilter";
import { firstOwnedChroma } from "./model/ownership";
import { playerFieldChange, playerFieldCommit, playerFieldFocus } from "./model/playerInput";
import { anyFriendOffered } from "./model/players";
import * as slotOps from "./model/slotOperations";
import { type SlotRecord, emptySlots } from "./model/slotRecord";
import { type EntryField, chooseInField, enterInField, focusField, typeInField } from "./model/typedEntries";

/** What a slot card's text fields hold while the user types in them. */
export interface SlotFieldTexts {
  /** The player field's typed text, or null when it shows the slot's label. */
  readonly player: string | null;
  readonly champion: ChampionFieldState;
}

const IDLE_FIELDS: SlotFieldTexts = { player: null, champion: CHAMPION_FIELD_IDLE };

/** The Build tab's state: the five slots, saved comps, the filter bar and the builder's dialogs. */
export interface BuilderSlice extends BuilderRecord {
  readonly filters: FilterRecord;
  readonly toggles: BuilderToggles;
  /** Typed texts of the slot cards, by slot id; a slot not listed shows its labels. */
  readonly slotFields: Readonly<Record<string, SlotFieldTexts>>;
  /**
   * Whether friends' collections have loaded for the account in use. Until then a slot naming
   * a player not known yet keeps its player: it is probably a friend's.
   */
  readonly sharedCollectionsLoaded: boolean;
  readonly explanationOpen: boolean;
  readonly loreNoteOpen: boolean;
  /** The slot whose skin details dialog is open. */
  readonly skinDetailsSlotId: string | null;
  /** The slot being dragged by its lane label. */
  readonly draggingSlotId: string | null;

  assignPlayer(slotId: string, sourceId: string): void;
  playerFieldFocus(slotId: string): void;
  playerFieldChange(slotId: string, text: string): void;
  playerFieldCommit(slotId: string): void;
  championFieldPress(slotId: string): void;
  championFieldChange(slotId: string, text: string): void;
  championFieldCommit(slotId: string): void;
  /** A suggestion of the champion lock field: a champion id, or null for "None". */
  championFieldChoose(slotId: string, championId: string | null): void;
  /** Opens the skin picker of a slot that has a (resolved) player. */
  openSlotPicker(slotId: string): void;
  pickSkin(slotId: string, candidate: Candidate): void;
  clearSelection(slotId: string): void;
  nextForm(slotId: string): void;
  toggleLock(slotId: string, kind: slotOps.LockKind): void;
  setSlotMastery(slotId: string, text: string): void;
  setSlotMasteryMode(slotId: string, mode: MasteryMode): void;
  moveSlot(draggedId: string, targetId: string): void;
  setDraggingSlot(slotId: string | null): void;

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

  setExplanationOpen(open: boolean): void;
  toggleLoreNote(): void;
  openSkinDetails(slotId: string): void;
  closeSkinDetails(): void;

  /** A collection read returned another account: slots of `self` lose pick, champion lock and locks. */
  clearSelfSlots(): void;
}

/** The builder's fresh start for an account: filters and toggles back to defaults, nothing typed or open. */
function freshBuilderView() {
  return {
    filters: DEFAULT_FILTERS,
    toggles: DEFAULT_TOGGLES,
    slotFields: {},
    explanationOpen: false,
    loreNoteOpen: false,
    skinDetailsSlotId: null,
    draggingSlotId: null,
    pickerSlotId: null,
  };
}

/** What the builder takes from an account switched to. */
export function builderAccountSwitched(loaded: { readonly state: BuilderRecord }): Partial<AppState> {
  return { ...freshBuilderView(), slots: loaded.state.slots, savedLoadouts: loaded.state.savedLoadouts };
}

/** A sign-out empties the slots and saved comps in memory (the stored record stays). */
export function builderReset(): Partial<AppState> {
  return {
    ...freshBuilderView(),
    slots: emptySlots(),
    savedLoadouts: [] as SavedLoadout[],
    sharedCollections: [],
  };
}

function withoutSlotFields(fields: Readonly<Record<string, SlotFieldTexts>>, slotId: string) {
  if (!(slotId in fields)) return fields;
  const { [slotId]: _dropped, ...rest } = fields;
  return rest;
}

export const createBuilderSlice =
  (stored: BuilderRecord): AppSlice<BuilderSlice> =>
  (set, get, api) => {
    const setSlots = (slots: readonly SlotRecord[]) => {
      if (slots !== get().slots) set({ slots });
    };
    const fieldsOf = (slotId: string) => get().slotFields[slotId] ?? IDLE_FIELDS;
    const applyChampionField = (slotId: string, { lock, ...field }: ChampionFieldResult) =>
      set({
        slotFields: { ...get().slotFields, [slotId]: { ...fieldsOf(slotId), champion: field } },
        ...(lock !== undefined ? { slots: slotOps.setChampionLock(get().slots, slotId, lock) } : {}),
      });
    const setFields = (slotId: string, fields: SlotFieldTexts) =>
      set({ slotFields: { ...get().slotFields, [slotId]: fields } });
    const assign = (slotId: string, sourceId: string) =>
      set({
        slots: slotOps.assignPlayer(get().slots, slotId, sourceId),
        slotFields: withoutSlotFields(get().slotFields, slotId),
      });

    /** Applies a new filter bar state; locks the toggles no longer allow are dropped from the slots. */
    const applyFilterState = (next: FilterState & { slots?: readonly SlotRecord[] }) => {
      const state = get();
      const slots = slotOps.dropUnavailableLocks(next.slots ?? state.slots, next.toggles, next.laneFit);
      set({ filters: next.filters, toggles: next.toggles, slots });
      if (next.laneFit !== state.preferences.laneFit) state.setPreference("laneFit", next.laneFit);
    };
    const filterState = (): FilterState => {
      const state = get();
      return { filters: state.filters, toggles: state.toggles, laneFit: state.preferences.laneFit };
    };
    const setFilters = (filters: FilterRecord) => {
      if (filters !== get().filters) set({ filters });
    };

    followPlayersAndCatalog(api);

    return {
      slots: stored.slots,
      savedLoadouts: stored.savedLoadouts,
      filters: DEFAULT_FILTERS,
      toggles: DEFAULT_TOGGLES,
      slotFields: {},
      sharedCollectionsLoaded: false,
      explanationOpen: false,
      loreNoteOpen: false,
      skinDetailsSlotId: null,
      draggingSlotId: null,

      assignPlayer: assign,
      playerFieldFocus: (slotId) => {
        const slot = selectSlot(get(), slotId);
        // A press inside a field already being edited keeps what was typed.
        if (!slot || fieldsOf(slotId).player !== null) return;
        setFields(slotId, {
          ...fieldsOf(slotId),
          player: playerFieldFocus(selectPlayers(get()), slot).typing,
        });
      },
      playerFieldChange: (slotId, text) => {
        const result = playerFieldChange(selectPlayers(get()), text);
        if (result.assign !== undefined) assign(slotId, result.assign);
        else setFields(slotId, { ...fieldsOf(slotId), player: result.typing });
      },
      playerFieldCommit: (slotId) => {
        const result = playerFieldCommit(selectPlayers(get()), fieldsOf(slotId).player);
        if (result.assign !== undefined) assign(slotId, result.assign);
        else setFields(slotId, { ...fieldsOf(slotId), player: null });
      },
      championFieldPress: (slotId) => {
        const slot = selectSlot(get(), slotId);
        if (!slot) return;
        setFields(slotId, {
          ...fieldsOf(slotId),
          champion: championFieldPress(fieldsOf(slotId).champion, slot.championLockId),
        });
      },
      championFieldChange: (slotId, text) =>
        applyChampionField(slotId, championFieldChange(get().catalog?.champions ?? [], text)),
      championFieldCommit: (slotId) =>
        applyChampionField(
          slotId,
          championFieldCommit(get().catalog?.champions ?? [], fieldsOf(slotId).champion),
        ),
      championFieldChoose: (slotId, championId) =>
        applyChampionField(slotId, championFieldChoose(championId)),
      openSlotPicker: (slotId) => {
        // An unassigned slot, or "Any Collection" before Random chose someone, has no collection to pick from.
        if (selectSlotPlayer(get(), slotId)) set({ pickerSlotId: slotId });
      },
      pickSkin: (slotId, candidate) => {
        const state = get();
        const player = selectSlotPlayer(state, slotId);
        if (!player) return;
        set({
          slots: slotOps.pickSkin(state.slots, slotId, {
            skin: candidate.skin,
            chromaName: firstOwnedChroma(player, candidate.skin, state.filters.selectedChromas),
            withinReachNeeded: candidate.withinReachNeeded,
            withinReachAcquisitionLabel: candidate.withinReachAcquisitionLabel,
          }),
          pickerSlotId: null,
        });
      },
      clearSelection: (slotId) => setSlots(slotOps.clearSelection(get().slots, slotId)),
      nextForm: (slotId) => {
        const slot = selectSlot(get(), slotId);
        const skin =
          slot?.selectedSkinId != null ? get().catalog?.skinById.get(slot.selectedSkinId) : undefined;
        if (skin) setSlots(slotOps.nextForm(get().slots, slotId, skin));
      },
      toggleLock: (slotId, kind) =>
        setSlots(slotOps.toggleLock(get().slots, slotId, kind, get().toggles, get().preferences.laneFit)),
      setSlotMastery: (slotId, text) => setSlots(slotOps.setMasteryOverride(get().slots, slotId, text)),
      setSlotMasteryMode: (slotId, mode) =>
        setSlots(slotOps.setMasteryOverrideMode(get().slots, slotId, mode)),
      moveSlot: (draggedId, targetId) =>
        setSlots(slotOps.moveSlot(get().slots, draggedId, targetId, get().toggles)),
      setDraggingSlot: (slotId) => set({ draggingSlotId: slotId }),

      setDravolinisticOnly: (on) => {
        const current = filterState();
        applyFilterState({
          ...current,
          toggles: {
            ...current.toggles,
            dravolinisticOnly: on,
            withinReach: on ? current.toggles.withinReach : false,
          },
        });
      },
      setWithinReach: (on) => {
        const current = filterState();
        applyFilterState({ ...current, toggles: { ...current.toggles, withinReach: on } });
      },
      setLaneFit: (on) => applyFilterState({ ...filterState(), laneFit: on }),
      setLockLanes: (on) => {
        const current = filterState();
        applyFilterState({ ...current, toggles: { ...current.toggles, lockLanes: on } });
      },
      setQuery: (text) =>
        setFilters(get().filters.query === text ? get().filters : { ...get().filters, query: text }),
      typeFilter: (field, text) =>
        setFilters(typeInField(get().filters, field, text, selectFieldOptions(get(), field))),
      enterFilter: (field, text) =>
        setFilters(enterInField(get().filters, field, text, selectFieldOptions(get(), field))),
      chooseFilter: (field, value) => setFilters(chooseInField(get().filters, field, value)),
      focusFilter: (field) => setFilters(focusField(get().filters, field)),
      setMastery: (text) => {
        const filters = get().filters;
        const mastery = masteryFromText(text, filters.masteryMode);
        if (mastery !== filters.mastery) set({ filters: { ...filters, mastery } });
      },
      setMasteryMode: (mode) => {
        const filters = get().filters;
        set({
          filters: {
            ...filters,
            masteryMode: mode,
            mastery: encodeMastery(masteryNumber(filters.mastery), mode),
          },
        });
      },
      setLane: (lane) => setFilters(get().filters.lane === lane ? get().filters : { ...get().filters, lane }),
      setIncludeBase: (on) => {
        const filters = get().filters;
        if (filters.excludeBase === on) set({ filters: { ...filters, excludeBase: !on } });
      },
      removeChip: (removal) =>
        applyFilterState(removeChip({ ...filterState(), slots: get().slots }, removal)),
      resetFilters: () => {
        const current = filterState();
        applyFilterState({
          filters: DEFAULT_FILTERS,
          toggles: {
            dravolinisticOnly: current.toggles.dravolinisticOnly,
            withinReach: false,
            lockLanes: true,
          },
          laneFit: true,
          slots: slotOps.clearSlotFilters(get().slots),
        });
      },
      resetAll: () => {
        get().resetFilters();
        set({ slots: slotOps.resetAllSlots(get().slots), pickerSlotId: null, slotFields: {} });
      },

      setExplanationOpen: (open) => set({ explanationOpen: open }),
      toggleLoreNote: () => set({ loreNoteOpen: !get().loreNoteOpen }),
      openSkinDetails: (slotId) => set({ skinDetailsSlotId: slotId }),
      closeSkinDetails: () => set({ skinDetailsSlotId: null }),

      clearSelfSlots: () => setSlots(slotOps.clearSelfSlots(get().slots)),
    };
  };

/*
 * The slots follow the players and the catalog: a player that has gone takes its slots with it,
 * and a new catalog may reveal two picks of one champion. The fix is applied after the change
 * that caused it has been delivered to every listener, so the stored record is written in order.
 * Friends' collections count as loaded once the cloud delivers them for the account in use (a
 * sign-out empties them too, but that is no load).
 */
function followPlayersAndCatalog(api: {
  subscribe: (listener: (state: AppState, previous: AppState) => void) => () => void;
  getState: () => AppState;
  setState: (patch: Partial<AppState>) => void;
}) {
  let scheduled = false;
  let friendsLoaded = false;
  const reconcile = () => {
    scheduled = false;
    const state = api.getState();
    const sharedLoaded = state.sharedCollectionsLoaded || friendsLoaded;
    friendsLoaded = false;
    const players = selectPlayers(state);
    let slots = slotOps.keepPlayersValid(state.slots, {
      playerIds: new Set(players.map((player) => player.id)),
      anyFriendOffered: anyFriendOffered(players),
      sharedLoaded,
    });
    if (state.catalog) slots = slotOps.keepChampionsUnique(slots, state.catalog);
    if (slots !== state.slots || sharedLoaded !== state.sharedCollectionsLoaded) {
      api.setState({ slots, sharedCollectionsLoaded: sharedLoaded });
    }
  };
  const schedule = () => {
    if (scheduled) return;
    scheduled = true;
    queueMicrotask(reconcile);
  };
  api.subscribe((state, previous) => {
    const friendsDelivered =
      state.sharedCollections !== previous.sharedCollections &&
      state.accountIdentity !== "" &&
      state.accountIdentity === previous.accountIdentity;
    if (friendsDelivered) friendsLoaded = true;
    if (
      friendsDelivered ||
      state.localCollection !== previous.localCollection ||
      state.sharedCollections !== previous.sharedCollections ||
      state.catalog !== previous.catalog
    ) {
      schedule();
    }
  });
  schedule();
}
