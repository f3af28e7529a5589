import type { Lane } from "../../catalog/lanes";
import { fitsLane } from "../../catalog/skinQueries";
import type { ModelPlayer } from "./compModelTypes";
import { applyPlacements, randomizedStatus } from "./randomApply";
import { noResults, noResultsReason, pressEntries, type SearchedTarget } from "./randomNoResults";
import { fixedPlacement } from "./randomFixedPlacement";
import { flexiblePlacement, type FlexibleOptionSource } from "./randomFlexiblePlacement";
import { filterRules, playerOptions, targetSkins, type OptionRules } from "./randomOptions";
import { fixedRequest, freeRequest, pinnedRequest, type EntryRequest } from "./randomRequests";
import { shuffled, type RandomSource } from "./randomShuffle";
import { filterPatchFor, isActiveTarget, modeSelection, randomTargets } from "./randomTargets";
import type {
  Placement,
  RandomEntry,
  RandomInput,
  RandomOption,
  RandomOutcome,
  RandomTarget,
} from "./randomTypes";

/** One search for one target: every entry a distinct champion at exactly `budget` purchases. */
export function solveTarget(
  input: RandomInput,
  rules: OptionRules,
  entries: readonly RandomEntry[],
  target: RandomTarget,
  allowPurchase: boolean,
): Placement[] | null {
  const skins = targetSkins(rules, target);
  if (skins.length === 0) return null;
  const budget = allowPurchase ? 1 : 0;
  const options = (player: ModelPlayer, request: EntryRequest) =>
    playerOptions(rules, target, skins, player, { ...request, allowPurchase });

  if (input.toggles.lockLanes) {
    return fixedPlacement(
      entries,
      (entry, player) => options(player, fixedRequest(entry, input)),
      budget,
      rules.random,
    );
  }
  return flexiblePlacement(
    entries,
    {
      pinned: (entry, player) => options(player, pinnedRequest(entry, input)),
      free: freeOptions(
        rules,
        (entry, player) => options(player, freeRequest(entry, null, input)),
        (entry, lane) => freeRequest(entry, lane, input).laneRequirement,
      ),
    },
    budget,
    rules.random,
  );
}

/**
 * A free entry's options per lane. Every lane offers the same skins but for the lane
 * requirement, so a player's options are gathered and shuffled once and each lane keeps those
 * that fit it (a subsequence of a uniform shuffle is itself uniformly shuffled).
 */
function freeOptions(
  rules: OptionRules,
  options: (entry: RandomEntry, player: ModelPlayer) => readonly RandomOption[],
  requirementAt: (entry: RandomEntry, lane: Lane) => Lane | null,
): FlexibleOptionSource["free"] {
  const gathered = new Map<string, readonly RandomOption[]>();
  return (entry, player, lane) => {
    const key = `${entry.slotId}\u0000${player.id}`;
    let all = gathered.get(key);
    if (!all) gathered.set(key, (all = options(entry, player)));
    const requirement = requirementAt(entry, lane);
    return requirement ? all.filter((option) => fitsLane(rules.catalog, option.skin, requirement)) : all;
  };
}

/**
 * Random: finds, for every target of the mode, a comp where each assigned player fields a
 * distinct champion in a skin of that target, then draws one of the solvable targets —
 * another than the one already chosen when there is one — and fills the slots with it.
 */
export function runRandom(input: RandomInput, random: RandomSource): RandomOutcome {
  const { filters, toggles } = input;
  const withinReach = toggles.withinReach;
  const press = pressEntries(input);
  if (!press.ok) return press;
  const { catalog, entries } = press;

  const rules: OptionRules = { ...filterRules(input, catalog), random };

  const retained: { target: RandomTarget; placements: Placement[] }[] = [];
  const searched: SearchedTarget[] = [];
  for (const target of randomTargets(
    input.mode,
    catalog,
    input.loreIndex,
    filters,
    input.hideLegacyFromRandom,
  )) {
    const free = solveTarget(input, rules, entries, target, false);
    searched.push({ target, completeWithoutPurchase: withinReach && free !== null });
    if (withinReach) {
      if (free) continue;
      const bought = solveTarget(input, rules, entries, target, true);
      if (bought) retained.push({ target, placements: bought });
    } else if (free) {
      retained.push({ target, placements: free });
    }
  }
  if (retained.length === 0) return noResults(withinReach, noResultsReason(input, rules, entries, searched));

  let pool = retained;
  if (modeSelection(input.mode, filters).length > 0) {
    const inactive = retained.filter((item) => !isActiveTarget(item.target, filters));
    if (inactive.length > 0) pool = inactive;
  }
  const drawn = shuffled(pool, random)[0]!;
  return {
    ok: true,
    slots: applyPlacements(input.slots, drawn.placements, filters.selectedChromas, toggles.lockLanes),
    target: drawn.target,
    filterPatch: filterPatchFor(drawn.target),
    status: randomizedStatus(drawn.target.label, withinReach, toggles.lockLanes),
  };
}
