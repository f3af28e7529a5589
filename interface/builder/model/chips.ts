import { LANE_LABELS } from "../../catalog/lanes";
import { rarityLabel } from "../../catalog/rarity";
import type { CompOptionsSource } from "./compSummary";
import type { FilterState } from "./filterRecord";
import { DEFAULT_FILTERS, isLaneLocked } from "./filterRecord";
import { withinReachLabel } from "./filterOptions";
import { masteryModeOf, masteryNumber } from "./masteryFilter";
import {
  clearFitRequirements,
  clearLaneLocks,
  clearMasteryOverrides,
  dropUnavailableLocks,
} from "./slotOperations";
import type { SlotRecord } from "./slotRecord";
import { type EntryField, removeEntry } from "./typedEntries";

/** What a chip takes away when clicked. */
export type ChipRemoval =
  | { readonly kind: "dravolinisticOnly" }
  | { readonly kind: "laneFit" }
  | { readonly kind: "query" }
  | { readonly kind: "typedText"; readonly field: EntryField }
  | { readonly kind: "entry"; readonly field: EntryField; readonly value: string }
  | { readonly kind: "mastery" }
  | { readonly kind: "lane" }
  | { readonly kind: "includeBase" }
  | { readonly kind: "masteryOverrides" }
  | { readonly kind: "laneLocks" }
  | { readonly kind: "laneFitOff" }
  | { readonly kind: "fitOverrides" }
  | { readonly kind: "withinReach" };

export interface Chip {
  /** Stable among the chips shown together. */
  readonly key: string;
  readonly label: string;
  readonly removal: ChipRemoval;
}

/** The words chips are labelled with: client words where the catalog has them, else interface labels. */
export interface ChipWords {
  readonly search: string;
  readonly champion: string;
  readonly chroma: string;
  readonly mastery: string;
  readonly skinLine: string;
  readonly skinRarity: string;
  readonly lore: string;
  readonly role: string;
  readonly withinReach: string;
  readonly withinReachSuffix: string;
}

export interface ChipInput extends FilterState {
  readonly slots: readonly SlotRecord[];
  readonly words: ChipWords;
  readonly championName: (championId: string) => string;
  readonly loreLabel: (tagId: string) => string;
  readonly compModel: CompOptionsSource | null;
}

function masteryChipLabel(words: ChipWords, value: string): string {
  const level = masteryNumber(value);
  return `${words.mastery}: Level ${level ?? value}${masteryModeOf(value) === "plus" ? "+" : ""}`;
}

/** One chip per active filter, in the filter bar's order. */
export function buildChips(input: ChipInput): Chip[] {
  const { filters, toggles, laneFit, slots, words, compModel } = input;
  const chips: Chip[] = [];
  const add = (key: string, label: string, removal: ChipRemoval) => chips.push({ key, label, removal });
  const onlyWithinReach = (value: string, feasible?: ReadonlySet<string>, near?: ReadonlySet<string>) =>
    feasible !== undefined && !feasible.has(value) && near?.has(value) === true;

  if (toggles.dravolinisticOnly) add("dravolinistic", "Dravolinistic Only", { kind: "dravolinisticOnly" });
  if (toggles.dravolinisticOnly && laneFit) add("lane-fit", "Lane Fit", { kind: "laneFit" });
  if (filters.query !== "") add("query", `${words.search}: ${filters.query}`, { kind: "query" });
  if (filters.championText !== "") {
    add("champion-text", `${words.champion}: ${filters.championText}`, {
      kind: "typedText",
      field: "champion",
    });
  }
  for (const id of filters.selectedChampionIds) {
    add(`champion:${id}`, `${words.champion}: ${input.championName(id)}`, {
      kind: "entry",
      field: "champion",
      value: id,
    });
  }
  for (const theme of filters.selectedThemes) {
    const shown = onlyWithinReach(theme, compModel?.themes, compModel?.withinReachThemes)
      ? withinReachLabel(theme, words.withinReachSuffix)
      : theme;
    add(`theme:${theme}`, `${words.skinLine}: ${shown}`, { kind: "entry", field: "theme", value: theme });
  }
  if (filters.rarityText !== "") {
    add("rarity-text", `${words.skinRarity}: ${filters.rarityText}`, { kind: "typedText", field: "rarity" });
  }
  for (const code of filters.selectedRarities) {
    add(`rarity:${code}`, `${words.skinRarity}: ${rarityLabel(code)}`, {
      kind: "entry",
      field: "rarity",
      value: code,
    });
  }
  if (filters.loreText !== "")
    add("lore-text", `${words.lore}: ${filters.loreText}`, { kind: "typedText", field: "lore" });
  for (const tag of filters.selectedLoreTags) {
    add(`lore:${tag}`, `${words.lore}: ${input.loreLabel(tag)}`, {
      kind: "entry",
      field: "lore",
      value: tag,
    });
  }
  if (filters.chromaText !== "") {
    add("chroma-text", `${words.chroma}: ${filters.chromaText}`, { kind: "typedText", field: "chroma" });
  }
  for (const chroma of filters.selectedChromas) {
    const shown = onlyWithinReach(chroma, compModel?.chromas, compModel?.withinReachChromas)
      ? withinReachLabel(chroma, words.withinReachSuffix)
      : chroma;
    add(`chroma:${chroma}`, `${words.chroma}: ${shown}`, { kind: "entry", field: "chroma", value: chroma });
  }
  if (filters.mastery !== "") add("mastery", masteryChipLabel(words, filters.mastery), { kind: "mastery" });
  if (filters.lane !== "") add("lane", `${words.role}: ${LANE_LABELS[filters.lane]}`, { kind: "lane" });
  if (!filters.excludeBase) add("include-base", "Base Skins Included", { kind: "includeBase" });
  if (slots.some((slot) => typeof slot.masteryOverride === "string")) {
    add("mastery-overrides", `${words.mastery} Overrides`, { kind: "masteryOverrides" });
  }
  if (slots.some((slot) => isLaneLocked(slot, toggles)))
    add("lane-locks", "Lane Locks", { kind: "laneLocks" });
  if (toggles.dravolinisticOnly && !laneFit) add("lane-fit-off", "Lane Fit Off", { kind: "laneFitOff" });
  if (slots.some((slot) => slot.requireFit))
    add("fit-overrides", "Require Fit Overrides", { kind: "fitOverrides" });
  if (toggles.withinReach) add("within-reach", words.withinReach, { kind: "withinReach" });
  return chips;
}

/** Filter bar state and slots as one value, so a chip's removal can change any of them. */
export interface ChipTarget extends FilterState {
  readonly slots: readonly SlotRecord[];
}

const TEXT_KEYS = {
  champion: "championText",
  theme: "themeText",
  rarity: "rarityText",
  lore: "loreText",
  chroma: "chromaText",
} as const;

/**
 * Takes away what a chip names. Per-slot lane locks and fit requirements that the toggles no
 * longer allow go with it.
 */
export function removeChip(target: ChipTarget, removal: ChipRemoval): ChipTarget {
  const next = removed(target, removal);
  return { ...next, slots: dropUnavailableLocks(next.slots, next.toggles, next.laneFit) };
}

function removed(target: ChipTarget, removal: ChipRemoval): ChipTarget {
  const { filters, toggles } = target;
  switch (removal.kind) {
    case "dravolinisticOnly":
      return { ...target, toggles: { ...toggles, dravolinisticOnly: false, withinReach: false } };
    case "laneFit":
      return { ...target, laneFit: false };
    case "laneFitOff":
      return { ...target, laneFit: true };
    case "withinReach":
      return { ...target, toggles: { ...toggles, withinReach: false } };
    case "query":
      return { ...target, filters: { ...filters, query: "" } };
    case "typedText":
      return { ...target, filters: { ...filters, [TEXT_KEYS[removal.field]]: "" } };
    case "entry":
      return { ...target, filters: removeEntry(filters, removal.field, removal.value) };
    case "mastery":
      return { ...target, filters: { ...filters, mastery: DEFAULT_FILTERS.mastery } };
    case "lane":
      return { ...target, filters: { ...filters, lane: "" } };
    case "includeBase":
      return { ...target, filters: { ...filters, excludeBase: true } };
    case "masteryOverrides":
      return { ...target, slots: clearMasteryOverrides(target.slots) };
    case "laneLocks":
      return { ...target, slots: clearLaneLocks(target.slots) };
    case "fitOverrides":
      return { ...target, slots: clearFitRequirements(target.slots) };
  }
}
