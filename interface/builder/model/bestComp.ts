import { highestForm, milli, targetCandidates } from "./bestCompCandidates";
import { compExists } from "./bestCompFeasible";
import { TopComps } from "./bestCompRanking";
import { searchTarget, type TargetSearch } from "./bestCompSearch";
import { BEST_COMP_COUNT, type BestComp, type BestCompOutcome, type RankedComp } from "./bestCompTypes";
import { synergyPoints } from "./rating";
import { randomEntries } from "./randomEntries";
import {
  ANY_COLLECTION_UNAVAILABLE,
  NO_PLAYERS,
  noResults,
  noResultsReason,
  type SearchedTarget,
} from "./randomNoResults";
import { filterRules, targetSkins } from "./randomOptions";
import { randomTargets } from "./randomTargets";
import type { RandomEntry, RandomInput } from "./randomTypes";

function bestComp(ranked: RankedComp, entries: readonly RandomEntry[]): BestComp {
  return {
    target: ranked.target,
    picks: ranked.picks.map((pick, index) => ({
      placement: { entry: entries[index]!, player: pick.player, option: pick.option, lane: pick.lane },
      formIndex: highestForm(pick.option.skin),
    })),
    score: ranked.score,
    synergyPoints: ranked.synergy / 1000,
    rarityPoints: ranked.rarity / 1000,
    masteryPoints: ranked.mastery / 1000,
  };
}

/** What a target's comps can reach at most, to search the promising targets first. */
function optimism(search: TargetSearch): number {
  const picks = search.candidates.reduce(
    (sum, picks) => sum + Math.max(...picks.map((pick) => pick.rarity + pick.mastery)),
    0,
  );
  return picks + (search.fixedSynergy ?? search.candidates.length * milli(synergyPoints(5)));
}

/**
 * "Best comp": of every comp Random would accept with the current players, locks, filters,
 * lanes, mode and Within Reach, the `limit` distinct ones of the highest Dravolin Rating, best
 * first (ties: more rarity points, more mastery points, the target's name, the picks in slot
 * order). Each skin with forms is rated, and offered, in its highest form.
 *
 * Differs from Random only where Random's search is not exhaustive: with lanes free, Random
 * places slots with a locked pick or lane lock greedily and never revisits them; here every
 * comp that keeps them in their lanes counts, so a target Random misses can still be offered.
 */
export function bestComps(input: RandomInput, limit = BEST_COMP_COUNT): BestCompOutcome {
  const { catalog, filters, toggles } = input;
  const withinReach = toggles.withinReach;
  if (!catalog) return { ok: false, code: "no-players", status: NO_PLAYERS, toast: null };
  const entries = randomEntries(
    input.slots,
    input.players,
    catalog,
    filters,
    toggles,
    input.effectiveChampionLocks,
  );
  if (entries.length === 0) return { ok: false, code: "no-players", status: NO_PLAYERS, toast: null };
  const anyCollection = input.players.some((player) => player.kind === "self" || player.kind === "shared");
  if (!anyCollection && entries.some((entry) => entry.isAnyFriend)) {
    return noResults(withinReach, ANY_COLLECTION_UNAVAILABLE);
  }

  const rules = filterRules(input, catalog);
  const anyFriend = entries.map((entry) => entry.isAnyFriend);
  // Every pick of a skin-line comp carries the line, so the whole comp shares it.
  const fixedSynergy = input.mode === "skin" ? entries.length * milli(synergyPoints(entries.length)) : null;
  const searches: TargetSearch[] = [];
  const searched: SearchedTarget[] = [];
  for (const target of randomTargets(
    input.mode,
    catalog,
    input.loreIndex,
    filters,
    input.hideLegacyFromRandom,
  )) {
    const skins = targetSkins(rules, target);
    const free = targetCandidates(input, rules, entries, target, skins, false);
    const complete = free.every((picks) => picks.length > 0) && compExists(free, anyFriend, 0);
    searched.push({ target, completeWithoutPurchase: withinReach && complete });
    // Within Reach offers only targets that still need their one purchase, as Random does.
    if (withinReach && complete) continue;
    const candidates = withinReach ? targetCandidates(input, rules, entries, target, skins, true) : free;
    if (!candidates.every((picks) => picks.length > 0)) continue;
    if (!withinReach && !complete) continue;
    searches.push({ target, candidates, anyFriend, budget: withinReach ? 1 : 0, fixedSynergy });
  }

  const top = new TopComps(limit);
  // The order changes nothing in the result (ties are settled by name and slot order, not by
  // which target came first); promising targets first only fill the list early.
  for (const search of searches.sort((a, b) => optimism(b) - optimism(a))) searchTarget(search, top);
  const ranked = top.list();
  if (ranked.length === 0) return noResults(withinReach, noResultsReason(input, rules, entries, searched));
  return { ok: true, comps: ranked.map((comp) => bestComp(comp, entries)) };
}
