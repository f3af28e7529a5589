import type { Catalog, SkinRecord } from "../../catalog/catalogTypes";
import { loreChampions, type StoreList } from "../../catalog/enrichment";
import type { Lane } from "../../catalog/lanes";
import { fitsLane, obtainable } from "../../catalog/skinQueries";
import { masteryPasses, ownsSelection } from "./ownership";
import type { ModelFilters, ModelPlayer, ModelToggles } from "./compModelTypes";
import { randomSkinIndex } from "./randomSkinIndex";
import type { RandomSource } from "./randomShuffle";
import type { LockedPick, RandomInput, RandomOption, RandomTarget } from "./randomTypes";

/** The filter bar as the option rules read it, prepared once per press. */
export interface FilterRules {
  readonly catalog: Catalog;
  readonly chosenThemes: readonly string[];
  readonly chosenChromas: readonly string[];
  readonly chosenRarities: ReadonlySet<string>;
  /** Champions of the active lore filter; null when none is active. */
  readonly loreChampionIds: ReadonlySet<string> | null;
  readonly roleLane: Lane | null;
  readonly storeList: StoreList;
}

/** Random's rules: the filter bar and the source its shuffles draw from. */
export interface OptionRules extends FilterRules {
  readonly random: RandomSource;
}

/** What one entry asks of a player's options. */
export interface OptionRequest {
  readonly laneRequirement: Lane | null;
  readonly allowPurchase: boolean;
  readonly lockedPick: LockedPick | null;
  readonly masteryFilter: string;
  /** Whether a locked pick must still fit the lane requirement. */
  readonly laneEnforced: boolean;
}

/**
 * The lane a slot's champion must fit at a lane: none while a Role filter is set (the Role
 * filter then applies to every skin on its own); the lane when Lane Fit is on or the slot
 * asks for fit.
 */
export function laneRequirement(
  slot: { readonly requireFit: boolean },
  lane: Lane,
  filters: Pick<ModelFilters, "lane">,
  toggles: Pick<ModelToggles, "laneFit">,
): Lane | null {
  if (filters.lane) return null;
  return toggles.laneFit || slot.requireFit ? lane : null;
}

/** The rules one press reads from the filter bar. */
export function filterRules(input: RandomInput, catalog: Catalog): FilterRules {
  const { filters } = input;
  return {
    catalog,
    chosenThemes: filters.selectedThemes,
    chosenChromas: filters.selectedChromas,
    chosenRarities: new Set(filters.selectedRarities),
    loreChampionIds: loreChampions(input.loreIndex, filters.selectedLoreTags),
    roleLane: filters.lane || null,
    storeList: input.storeList,
  };
}

function matchesTargetSkins(rules: FilterRules, target: RandomTarget): readonly SkinRecord[] {
  const index = randomSkinIndex(rules.catalog);
  if (target.mode === "skin") return index.byTheme.get(target.id) ?? [];
  if (target.mode === "chroma") return index.byChroma.get(target.id) ?? [];
  const champions = new Set(target.championIds ?? []);
  return index.nonBase.filter((skin) => champions.has(skin.championId));
}

/**
 * The non-base skins of a target that pass every player-independent filter: the other modes'
 * filters, rarity and the Role filter. Computed once per target for all entries and players.
 */
export function targetSkins(rules: FilterRules, target: RandomTarget): SkinRecord[] {
  return matchesTargetSkins(rules, target).filter(
    (skin) =>
      (target.mode === "skin" ||
        rules.chosenThemes.length === 0 ||
        skin.themes.some((theme) => rules.chosenThemes.includes(theme))) &&
      (target.mode === "chroma" ||
        rules.chosenChromas.length === 0 ||
        rules.chosenChromas.some((chroma) => skin.commonChromas.includes(chroma))) &&
      (target.mode === "lore" || !rules.loreChampionIds || rules.loreChampionIds.has(skin.championId)) &&
      (rules.chosenRarities.size === 0 || rules.chosenRarities.has(skin.rarity)) &&
      fitsLane(rules.catalog, skin, rules.roleLane),
  );
}

/** Whether a request's lane requirement applies: a locked pick keeps its slot unless told otherwise. */
export function checksLane(request: Pick<OptionRequest, "lockedPick" | "laneEnforced">): boolean {
  return !request.lockedPick || request.laneEnforced;
}

/** A player's options for a target, in catalog order. */
export function eligibleOptions(
  rules: FilterRules,
  target: RandomTarget,
  skins: readonly SkinRecord[],
  player: ModelPlayer,
  request: OptionRequest,
): RandomOption[] {
  const locked = request.lockedPick;
  const checkLane = checksLane(request);
  const wantedChromas = target.mode === "chroma" ? [target.id] : rules.chosenChromas;
  const options: RandomOption[] = [];
  for (const skin of skins) {
    if (locked?.lockSkin && skin.id !== locked.lockedSkinId) continue;
    if (locked?.championId && skin.championId !== locked.championId) continue;
    if (checkLane && !fitsLane(rules.catalog, skin, request.laneRequirement)) continue;
    if (!masteryPasses(player, skin, request.masteryFilter)) continue;
    const needsAcquire = !ownsSelection(player, skin, wantedChromas);
    if (needsAcquire && !(request.allowPurchase && obtainable(player.ownedSkinIds, rules.storeList, skin)))
      continue;
    const chromaName =
      target.mode === "chroma"
        ? target.id
        : (rules.chosenChromas.find((c) => skin.commonChromas.includes(c)) ?? null);
    options.push({ skin, chromaName, needsAcquire });
  }
  return options;
}
