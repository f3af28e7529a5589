import { loreChampions } from "../../catalog/enrichment";
import type { Lane } from "../../catalog/lanes";
import { compEntries, laneConstraint } from "./compModelEntries";
import { slotMasteryFilter } from "./compModelMastery";
import { matchingTest, withinReachTest } from "./compModelMatching";
import { gatherEntrySets } from "./compModelSets";
import type { CandidatePair, CompModel, CompModelInput, LaneSets } from "./compModelTypes";

const NOTHING: ReadonlySet<string> = new Set();

/** An entry's set under its lane constraint: the lane's set (empty when missing), or all of it. */
function constrained(
  all: ReadonlySet<string> | undefined,
  byLane: LaneSets | undefined,
  lane: Lane | null,
): ReadonlySet<string> {
  if (lane) return byLane?.[lane] ?? NOTHING;
  return all ?? NOTHING;
}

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

  const masteryFilters = entries.map((entry) => slotMasteryFilter(entry.slot, filters.mastery));
  const sets = gatherEntrySets(
    catalog,
    entries,
    masteryFilters,
    {
      loreChampionIds: loreChampions(input.loreIndex, filters.selectedLoreTags),
      rarities: new Set(filters.selectedRarities),
    },
    input.storeList,
  );
  const lanes = entries.map((entry) => laneConstraint(entry, filters, toggles));
  const withinReach = toggles.withinReach;

  const masteryCandidates = sets.map((set, index) => constrained(set.championIds, set.championIdsByLane, lanes[index]!));
  const masteryCandidatePairs: CandidatePair[] = sets.map((set, index) => ({
    owned: masteryCandidates[index]!,
    reachable: constrained(set.reachableChampionIds, set.reachableChampionIdsByLane, lanes[index]!),
  }));

  const championIds = new Set<string>();
  for (const pair of masteryCandidatePairs) {
    for (const id of pair.owned) championIds.add(id);
    if (withinReach) for (const id of pair.reachable) championIds.add(id);
  }

  const themeCandidates = new Map<string, ReadonlySet<string>[]>();
  const themeCandidatePairs = new Map<string, CandidatePair[]>();
  for (const theme of catalog.themes) {
    const owned = sets.map((set, index) =>
      constrained(set.themeToOwnedChampions.get(theme), set.themeToOwnedLaneChampions.get(theme), lanes[index]!),
    );
    themeCandidates.set(theme, owned);
    themeCandidatePairs.set(
      theme,
      sets.map((set, index) => ({
        owned: owned[index]!,
        reachable: constrained(
          set.themeToReachableChampions.get(theme),
          set.themeToReachableLaneChampions.get(theme),
          lanes[index]!,
        ),
      })),
    );
  }

  const chromaCandidates = new Map<string, ReadonlySet<string>[]>();
  const chromaCandidatePairs = new Map<string, CandidatePair[]>();
  for (const chroma of catalog.chromas) {
    const owned = sets.map((set, index) =>
      constrained(set.chromaToOwnedChampions.get(chroma), set.chromaToOwnedLaneChampions.get(chroma), lanes[index]!),
    );
    chromaCandidates.set(chroma, owned);
    chromaCandidatePairs.set(
      chroma,
      sets.map((set, index) => ({
        owned: owned[index]!,
        reachable: constrained(
          set.chromaToReachableChampions.get(chroma),
          set.chromaToReachableLaneChampions.get(chroma),
          lanes[index]!,
        ),
      })),
    );
  }

  const [themes, withinReachThemes] = feasibleAndWithinReach(catalog.themes, themeCandidates, themeCandidatePairs, withinReach);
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
  candidates: ReadonlyMap<string, readonly ReadonlySet<string>[]>,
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
