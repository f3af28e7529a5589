import type { AppSlice } from "../app/appState";
import type { BuilderFeatureState } from "./builderFeature";
import type { FilterActions } from "./builderSlice";
import { selectFieldOptions } from "./builderSelectors";
import { removeChip } from "./model/chips";
import { DEFAULT_FILTERS, type FilterRecord, type FilterState } from "./model/filterRecord";
import { encodeMastery, masteryFromText, masteryNumber } from "./model/masteryFilter";
import * as slotOps from "./model/slotOperations";
import type { SlotRecord } from "./model/slotRecord";
import { chooseInField, enterInField, focusField, typeInField } from "./model/typedEntries";

export const createFilterActions: AppSlice<FilterActions, BuilderFeatureState> = (set, get) => {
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
  const setToggle = (patch: Partial<FilterState["toggles"]>) => {
    const current = filterState();
    applyFilterState({ ...current, toggles: { ...current.toggles, ...patch } });
  };

  return {
    setDravolinisticOnly: (on) =>
      setToggle({ dravolinisticOnly: on, withinReach: on ? get().toggles.withinReach : false }),
    setWithinReach: (on) => setToggle({ withinReach: on }),
    setLaneFit: (on) => applyFilterState({ ...filterState(), laneFit: on }),
    setLockLanes: (on) => setToggle({ lockLanes: on }),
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
    removeChip: (removal) => applyFilterState(removeChip({ ...filterState(), slots: get().slots }, removal)),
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
      set({ slots: slotOps.resetAllSlots(get().slots), slotFields: {} });
      get().closePicker();
    },
  };
};
