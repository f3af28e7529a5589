import type { Lane } from "../../catalog/lanes";
import type { MasteryMode } from "./masteryFilter";
import type { SlotRecord } from "./slotRecord";

/** What the filter bar narrows by. Held in memory only. */
export interface FilterRecord {
  readonly query: string;
  readonly championText: string;
  readonly selectedChampionIds: readonly string[];
  readonly themeText: string;
  readonly selectedThemes: readonly string[];
  readonly rarityText: string;
  readonly selectedRarities: readonly string[];
  readonly loreText: string;
  readonly selectedLoreTags: readonly string[];
  readonly chromaText: string;
  /** In the order chosen: the first owned one becomes a pick's chroma. */
  readonly selectedChromas: readonly string[];
  readonly mastery: string;
  readonly masteryMode: MasteryMode;
  /** "" for any lane. */
  readonly lane: Lane | "";
  readonly excludeBase: boolean;
}

export const DEFAULT_FILTERS: FilterRecord = {
  query: "",
  championText: "",
  selectedChampionIds: [],
  themeText: "",
  selectedThemes: [],
  rarityText: "",
  selectedRarities: [],
  loreText: "",
  selectedLoreTags: [],
  chromaText: "",
  selectedChromas: [],
  mastery: "",
  masteryMode: "plus",
  lane: "",
  excludeBase: true,
};

/** The filter bar's check boxes that live in memory ("Lane Fit" is a stored preference). */
export interface BuilderToggles {
  readonly dravolinisticOnly: boolean;
  readonly withinReach: boolean;
  readonly lockLanes: boolean;
}

export const DEFAULT_TOGGLES: BuilderToggles = {
  dravolinisticOnly: true,
  withinReach: false,
  lockLanes: true,
};

/** Everything the filter bar decides, with the stored "Lane Fit". */
export interface FilterState {
  readonly filters: FilterRecord;
  readonly toggles: BuilderToggles;
  readonly laneFit: boolean;
}

/** Per-slot lane locks exist only while the comp is kept on one skin line and lanes are not locked for all. */
export function laneLocksAvailable(toggles: BuilderToggles): boolean {
  return toggles.dravolinisticOnly && !toggles.lockLanes;
}

/** Per-slot "Require Fit" exists only while Lane Fit does not already apply to every slot. */
export function fitAvailable(toggles: BuilderToggles, laneFit: boolean): boolean {
  return toggles.dravolinisticOnly && !laneFit;
}

export function isLaneLocked(slot: Pick<SlotRecord, "lockLane">, toggles: BuilderToggles): boolean {
  return laneLocksAvailable(toggles) && slot.lockLane;
}

/** The slot's own mastery filter when it has one, else the Mastery Level filter. */
export function slotMasteryFilter(
  slot: Pick<SlotRecord, "masteryOverride">,
  filters: Pick<FilterRecord, "mastery">,
): string {
  return typeof slot.masteryOverride === "string" ? slot.masteryOverride : filters.mastery;
}

function slotNarrows(slot: SlotRecord): boolean {
  return typeof slot.masteryOverride === "string" || slot.lockLane || slot.requireFit;
}

/** Whether Reset Filters has anything to reset. */
export function filtersActive(state: FilterState, slots: readonly SlotRecord[]): boolean {
  const { filters, toggles, laneFit } = state;
  return (
    filters.query !== "" ||
    filters.championText !== "" ||
    filters.rarityText !== "" ||
    filters.loreText !== "" ||
    filters.chromaText !== "" ||
    filters.selectedChampionIds.length > 0 ||
    filters.selectedThemes.length > 0 ||
    filters.selectedRarities.length > 0 ||
    filters.selectedLoreTags.length > 0 ||
    filters.selectedChromas.length > 0 ||
    filters.mastery !== "" ||
    filters.lane !== "" ||
    !filters.excludeBase ||
    (toggles.dravolinisticOnly && !laneFit) ||
    slots.some(slotNarrows) ||
    toggles.withinReach
  );
}
