import type { Catalog, ChampionRecord } from "../../catalog/catalogTypes";
import { compareText } from "../../catalog/compareText";
import type { LoreIndex, LoreTag } from "../../catalog/enrichment";
import type { Lane } from "../../catalog/lanes";
import { RARITY_ORDER, rarityLabel } from "../../catalog/rarity";
import { isBaseSkin } from "../../catalog/skinQueries";
import type { CompOptionsSource } from "./compSummary";

/** One suggestion of a filter field: the value it adds and the text it shows. */
export interface FilterOption {
  readonly value: string;
  readonly label: string;
  /** Only within reach: every player can complete it with one acquisition. */
  readonly withinReach: boolean;
}

/** "{theme} - within reach", with the suffix in the interface language. */
export function withinReachLabel(value: string, suffix: string): string {
  return `${value} - ${suffix}`;
}

export interface ChampionOptionsInput {
  readonly catalog: Pick<Catalog, "champions" | "championIdsByLane">;
  readonly compModel: CompOptionsSource | null;
  /** The champions of the chosen lore tags, or null when the lore filter narrows nothing. */
  readonly loreChampions: ReadonlySet<string> | null;
  readonly lane: Lane | "";
  readonly selectedChampionIds: readonly string[];
}

/** The champions the Champion field offers, by name. */
export function championOptions(input: ChampionOptionsInput): ChampionRecord[] {
  const { catalog, compModel, loreChampions, lane, selectedChampionIds } = input;
  const laneChampions =
    lane !== "" && catalog.championIdsByLane[lane].length > 0
      ? new Set(catalog.championIdsByLane[lane])
      : null;
  const chosen = new Set(selectedChampionIds);
  return catalog.champions.filter(
    (champion) =>
      (!compModel || compModel.championIds.has(champion.id)) &&
      (!loreChampions || loreChampions.has(champion.id)) &&
      (!laneChampions || laneChampions.has(champion.id)) &&
      !chosen.has(champion.id),
  );
}

function groupedOptions(
  all: readonly string[],
  feasible: ReadonlySet<string> | undefined,
  withinReach: ReadonlySet<string> | undefined,
  suffix: string,
): FilterOption[] {
  const options: FilterOption[] = [];
  for (const value of all) {
    if (!feasible || feasible.has(value)) options.push({ value, label: value, withinReach: false });
    else if (withinReach?.has(value))
      options.push({ value, label: withinReachLabel(value, suffix), withinReach: true });
  }
  return options;
}

/** Every skin line, or with a comp model those the comp can still complete (or nearly). */
export function themeOptions(
  catalog: Pick<Catalog, "themes">,
  compModel: CompOptionsSource | null,
  suffix: string,
): FilterOption[] {
  return groupedOptions(catalog.themes, compModel?.themes, compModel?.withinReachThemes, suffix);
}

/** Every common chroma, or with a comp model those the comp can still complete (or nearly). */
export function chromaOptions(
  catalog: Pick<Catalog, "chromas">,
  compModel: CompOptionsSource | null,
  suffix: string,
): FilterOption[] {
  return groupedOptions(catalog.chromas, compModel?.chromas, compModel?.withinReachChromas, suffix);
}

function rarityRank(code: string): number {
  const index = (RARITY_ORDER as readonly string[]).indexOf(code);
  return index < 0 ? RARITY_ORDER.length : index;
}

/**
 * The rarities of the non-base skins from lowest to highest; "No Rarity" is never offered, and
 * codes the game adds later come after the known ones.
 */
export function rarityOptions(catalog: Pick<Catalog, "skins">): FilterOption[] {
  const codes = new Set<string>();
  for (const skin of catalog.skins) {
    if (!isBaseSkin(skin) && skin.rarity !== "kBase" && skin.rarity !== "kNoRarity") codes.add(skin.rarity);
  }
  return [...codes]
    .map((code) => ({ value: code, label: rarityLabel(code), withinReach: false }))
    .sort((a, b) => rarityRank(a.value) - rarityRank(b.value) || compareText(a.label, b.label));
}

/** The lore index's tags as options. */
export function loreOptions(index: LoreIndex | null): FilterOption[] {
  return (index?.tags ?? []).map((tag: LoreTag) => ({ value: tag.id, label: tag.label, withinReach: false }));
}

/** Options without the chosen ones, as the suggestion lists show them. */
export function notChosen(options: readonly FilterOption[], chosen: readonly string[]): FilterOption[] {
  if (chosen.length === 0) return options as FilterOption[];
  const set = new Set(chosen);
  return options.filter((option) => !set.has(option.value));
}
