import { loreChampions } from "../../catalog/enrichment";
import type { ChampionIdSet } from "./compModelChampionSet";
import { compEntries, laneConstraint } from "./compModelEntries";
import { slotMasteryFilter } from "./filterRecord";
import { matchingTest, withinReachTest } from "./compModelMatching";
import { gatherEntrySets } from "./compModelSets";
import type { CandidatePair, CompModel, CompModelInput } from "./compModelTypes";

const NOTHING: ChampionIdSet = new Set<string>();

/**
 * The comp model: which themes and common chromas every assigned player can still complete
 * with distinct champions, and the per-entry sets the picker's verdict pins against. Absent
 * without a catalog, with "Dravolinistic Only" off, or when no slot has a player.
 */
export function buildCompModel(input: CompModelInput): CompModel | null {
  const { catalog, filters, toggles } = input;
  if (!catalog || !toggles.dravolinisticOnly) return null;
  const entries = compEntries(input.slots, input.players);
  if (entries.length === 0) return null;

  const lanes = entries.map((entry) => laneConstraint(entry, filters, toggles));
  const sets = gatherEntrySets(
    catalog,
    entries.map((entry, index) => ({
      entry,
      masteryFilter: slotMasteryFilter(entry.slot, filters),
      lane: lanes[index]!,
    })),
    {
      loreChampionIds: loreChampions(input.loreIndex, filters.selectedLoreTags),
      rarities: new Set(filters.selectedRarities),
    },
    input.storeList,
  );
  const withinReach = toggles.withinReach;

  const masteryCandidates = sets.map((set) => set.championIds);
  const masteryCandidatePairs: CandidatePair[] = sets.map((set) => ({
    owned: set.championIds,
    reachable: set.reachableChampionIds,
  }));

  const championIds = new Set<string>();
  for (const pair of masteryCandidatePairs) {
    for (const id of pair.owned) championIds.add(id);
    if (withinReach) for (const id of pair.reachable) championIds.add(id);
  }

  const themeCandidates = new Map<string, ChampionIdSet[]>();
  const themeCandidatePairs = new Map<string, CandidatePair[]>();
  for (const theme of catalog.themes) {
    const owned = sets.map((set) => set.themeToOwnedChampions.get(theme) ?? NOTHING);
    themeCandidates.set(theme, owned);
    themeCandidatePairs.set(
      theme,
      sets.map((set, index) => ({
        owned: owned[index]!,
        reachable: set.themeToReachableChampions.get(theme) ?? NOTHING,
      })),
    );
  }

  const chromaCandidates = new Map<string, ChampionIdSet[]>();
  const chromaCandidatePairs = new Map<string, CandidatePair[]>();
  for (const chroma of catalog.chromas) {
    const owned = sets.map((set) => set.chromaToOwnedChampions.get(chroma) ?? NOTHING);
    chromaCandidates.set(chroma, owned);
    chromaCandidatePairs.set(
      chroma,
      sets.map((set, index) => ({
        owned: owned[index]!,
        reachable: set.chromaToReachableChampions.get(chroma) ?? NOTHING,
      })),
    );
  }

  const [themes, withinReachThemes] = feasibleAndWithinReach(
    catalog.themes,
    themeCandidates,
    themeCandidatePairs,
    withinReach,
  );
  const [chromas, withinReachChromas] = feasibleAndWithinReach(
    catalog.chromas,
    chromaCandidates,
    chromaCandidatePairs,
    withinReach,
  );

  return {
    themes,
    withinReachThemes,
    chromas,
    withinReachChromas,
    championIds,
    masteryCandidates,
    masteryCandidatePairs,
    themeCandidates,
    themeCandidatePairs,
    chromaCandidates,
    chromaCandidatePairs,
    slotIds: entries.map((entry) => entry.slotId),
    withinReach,
  };
}

/** Feasible keys, and while "Within Reach" is on the others that one purchase completes. */
function feasibleAndWithinReach(
  keys: readonly string[],
  candidates: ReadonlyMap<string, readonly ChampionIdSet[]>,
  pairs: ReadonlyMap<string, readonly CandidatePair[]>,
  withinReach: boolean,
): [Set<string>, Set<string>] {
  const feasible = new Set<string>();
  const reachable = new Set<string>();
  for (const key of keys) {
    if (matchingTest(candidates.get(key) ?? [])) feasible.add(key);
    else if (withinReach && withinReachTest(pairs.get(key) ?? [])) reachable.add(key);
  }
  return [feasible, reachable];
}
