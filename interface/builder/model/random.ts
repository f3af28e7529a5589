import type { SkinRecord } from "../../catalog/catalogTypes";
import type { Lane } from "../../catalog/lanes";
import { fitsLane } from "../../catalog/skinQueries";
import type { ModelPlayer } from "./compModelTypes";
import { applyPlacements, randomizedStatus } from "./randomApply";
import { noResults, noResultsReason, pressEntries, type SearchedTarget } from "./randomNoResults";
import { fixedPlacement, fixedPlacementExists } from "./randomFixedPlacement";
import {
  freePlacement,
  freePlacementExists,
  pinnedPlacements,
  type FreeOptions,
} from "./randomFlexiblePlacement";
import { eachHasOwnChampion } from "./randomCompletion";
import { checksLane, eligibleOptions, filterRules, targetSkins, type OptionRules } from "./randomOptions";
import { anyLaneRequest, freeRequest } from "./randomRequests";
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

/** A target that has a comp, and the search that fills it. */
export interface TargetPlan {
  /** Searches the comp; null only if the target turned out to have none. */
  solve(): Placement[] | null;
}

/**
 * Whether a target has a comp (every entry a distinct champion at exactly `budget` purchases)
 * and, if it has, how to search one. With lanes free the pinned entries are placed here, a
 * draw of their own; the rest of the search waits until the target is drawn.
 */
export function planTarget(
  input: RandomInput,
  rules: OptionRules,
  entries: readonly RandomEntry[],
  target: RandomTarget,
  allowPurchase: boolean,
): TargetPlan | null {
  const skins = targetSkins(rules, target);
  if (skins.length === 0) return null;
  const budget = allowPurchase ? 1 : 0;
  const eligible = eligibleLookup(input, rules, target, skins, entries, allowPurchase);
  // Most targets fail here, for want of a champion per entry; nothing is drawn for them. Slots
  // with one player are asked first: an "Any Collection" slot has many players to ask.
  const championIds = new Map<readonly RandomOption[], string[]>();
  const championsOf = (options: readonly RandomOption[]) => {
    let ids = championIds.get(options);
    if (!ids) championIds.set(options, (ids = options.map((option) => option.skin.championId)));
    return ids;
  };
  const champions: string[][] = [];
  for (const few of [true, false]) {
    for (const entry of entries) {
      if ((entry.candidates.length === 1) !== few) continue;
      const ids = few
        ? championsOf(eligible(entry, entry.candidates[0]!))
        : entry.candidates.flatMap((player) => championsOf(eligible(entry, player)));
      if (ids.length === 0) return null;
      champions.push(ids);
    }
    if (!eachHasOwnChampion(champions)) return null;
  }
  const shuffledOptions = (entry: RandomEntry, player: ModelPlayer) =>
    shuffled(eligible(entry, player), rules.random);

  if (input.toggles.lockLanes) {
    // Owned picks in slots of their own: a champion for each entry is then all a comp needs.
    const decided = budget === 0 && !entries.some((entry) => entry.isAnyFriend);
    if (!decided && !fixedPlacementExists(entries, eligible, budget)) return null;
    return { solve: () => fixedPlacement(entries, shuffledOptions, budget, rules.random) };
  }
  const pinned = pinnedPlacements(entries, shuffledOptions, budget, rules.random);
  if (!pinned) return null;
  const byLane = (options: typeof eligible) =>
    laneOptions(rules, options, (entry, lane) => freeRequest(entry, lane, input).laneRequirement);
  if (!freePlacementExists(entries, pinned, byLane(eligible), budget)) return null;
  return { solve: () => freePlacement(entries, pinned, byLane(shuffledOptions), budget, rules.random) };
}

/**
 * A player's options for an entry. Slots differ mostly in their lane: a player's options are
 * gathered once per locked pick and mastery filter, and each lane keeps those that fit it, so
 * slots that ask alike get the very same list.
 */
function eligibleLookup(
  input: RandomInput,
  rules: OptionRules,
  target: RandomTarget,
  skins: readonly SkinRecord[],
  entries: readonly RandomEntry[],
  allowPurchase: boolean,
): (entry: RandomEntry, player: ModelPlayer) => readonly RandomOption[] {
  const asked = new Map(
    entries.map((entry) => {
      const request = { ...anyLaneRequest(entry, input), allowPurchase };
      const lane = checksLane(request) ? request.laneRequirement : null;
      const gathering = `${request.masteryFilter}\u0000${request.lockedPick ? entry.slotId : ""}`;
      return [entry, { request, lane, gathering, known: new Map<string, readonly RandomOption[]>() }];
    }),
  );
  const gathered = new Map<string, readonly RandomOption[]>();
  const fitting = new Map<string, readonly RandomOption[]>();
  return (entry, player) => {
    const { request, lane, gathering, known } = asked.get(entry)!;
    let options = known.get(player.id);
    if (options) return options;
    const key = `${player.id}\u0000${gathering}`;
    let all = gathered.get(key);
    if (!all) {
      all = eligibleOptions(rules, target, skins, player, { ...request, laneRequirement: null });
      gathered.set(key, all);
    }
    if (lane) {
      options = fitting.get(`${key}\u0000${lane}`);
      if (!options) {
        options = all.filter((option) => fitsLane(rules.catalog, option.skin, lane));
        fitting.set(`${key}\u0000${lane}`, options);
      }
    } else {
      options = all;
    }
    known.set(player.id, options);
    return options;
  };
}

/** One search for one target: every entry a distinct champion at exactly `budget` purchases. */
export function solveTarget(
  input: RandomInput,
  rules: OptionRules,
  entries: readonly RandomEntry[],
  target: RandomTarget,
  allowPurchase: boolean,
): Placement[] | null {
  return planTarget(input, rules, entries, target, allowPurchase)?.solve() ?? null;
}

/**
 * A free entry's options per lane. Every lane offers the same skins but for the lane
 * requirement, so a player's options are gathered (and shuffled) once and each lane keeps those
 * that fit it (a subsequence of a uniform shuffle is itself uniformly shuffled).
 */
function laneOptions(
  rules: OptionRules,
  options: (entry: RandomEntry, player: ModelPlayer) => readonly RandomOption[],
  requirementAt: (entry: RandomEntry, lane: Lane) => Lane | null,
): FreeOptions {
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
 * Random: finds, for every target of the mode, whether there is a comp where each assigned
 * player fields a distinct champion in a skin of that target, then draws one of the solvable
 * targets — another than the one already chosen when there is one — searches a comp of it and
 * fills the slots with it.
 */
export function runRandom(input: RandomInput, random: RandomSource): RandomOutcome {
  const { filters, toggles } = input;
  const withinReach = toggles.withinReach;
  const press = pressEntries(input);
  if (!press.ok) return press;
  const { catalog, entries } = press;

  const rules: OptionRules = { ...filterRules(input, catalog), random };

  const retained: { target: RandomTarget; plan: TargetPlan }[] = [];
  const searched: SearchedTarget[] = [];
  for (const target of randomTargets(
    input.mode,
    catalog,
    input.loreIndex,
    filters,
    input.hideLegacyFromRandom,
  )) {
    const free = planTarget(input, rules, entries, target, false);
    searched.push({ target, completeWithoutPurchase: withinReach && free !== null });
    if (withinReach) {
      if (free) continue;
      const bought = planTarget(input, rules, entries, target, true);
      if (bought) retained.push({ target, plan: bought });
    } else if (free) {
      retained.push({ target, plan: free });
    }
  }
  if (retained.length === 0) return noResults(withinReach, noResultsReason(input, rules, entries, searched));

  let pool = retained;
  if (modeSelection(input.mode, filters).length > 0) {
    const inactive = retained.filter((item) => !isActiveTarget(item.target, filters));
    if (inactive.length > 0) pool = inactive;
  }
  // The first of the shuffled pool is a uniform draw; only that one is searched.
  for (const drawn of shuffled(pool, random)) {
    const placements = drawn.plan.solve();
    if (!placements) continue;
    return {
      ok: true,
      slots: applyPlacements(input.slots, placements, filters.selectedChromas, toggles.lockLanes),
      target: drawn.target,
      filterPatch: filterPatchFor(drawn.target),
      status: randomizedStatus(drawn.target.label, withinReach, toggles.lockLanes),
    };
  }
  return noResults(withinReach, noResultsReason(input, rules, entries, searched));
}
