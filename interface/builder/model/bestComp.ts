import { highestForm, milli, pressContext, targetCandidates, targetCeiling } from "./bestCompCandidates";
import { compExists } from "./bestCompFeasible";
import type { TargetRows } from "./bestCompRows";
import { TopComps, scoreOf } from "./bestCompRanking";
import { searchTarget, type TargetSearch } from "./bestCompSearch";
import { BEST_COMP_COUNT, type BestComp, type BestCompOutcome, type RankedComp } from "./bestCompTypes";
import { synergyPoints } from "./rating";
import { noResults, noResultsReason, pressEntries, type SearchedTarget } from "./randomNoResults";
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

const rowsOf = ({ rows, anyFriend, layout }: TargetRows) => ({ candidates: rows, anyFriend, layout });

/** The synergy of a comp whose picks all share one theme. */
function fullSynergy(entries: number): number {
  return entries * milli(synergyPoints(entries));
}

/**
 * A chroma or lore target's comps split in two: those whose picks all share some theme, which
 * get the most synergy there is, and the others, where no group sharing a theme takes in every
 * pick. The first are searched theme by theme, each with that fixed synergy; the second with
 * groups held below the comp's size, which bounds their synergy far below a shared line's
 * (five picks: at most 5 × 8.5 against 50), so they are searched only as far as that leaves
 * them a chance to rank. Together they cover every comp of the target.
 */
function targetSearches(search: TargetSearch): TargetSearch[] {
  if (search.fixedSynergy !== null) return [search];
  const entries = search.candidates.length;
  const themes = new Set(search.candidates[0]!.flatMap((pick) => pick.themes));
  const shared = [...themes].filter((theme) =>
    search.candidates.every((picks) => picks.some((pick) => pick.themes.includes(theme))),
  );
  return [
    ...shared.map((theme) => ({
      ...search,
      candidates: search.candidates.map((picks) => picks.filter((pick) => pick.themes.includes(theme))),
      fixedSynergy: fullSynergy(entries),
    })),
    { ...search, largestGroup: entries - 1 },
  ];
}

/** What a target's comps can reach at most, to search the promising targets first. */
function optimism(search: TargetSearch): number {
  const picks = search.candidates.reduce((sum, picks) => sum + (picks[0]?.weight ?? 0), 0);
  const entries = search.candidates.length;
  const group = Math.max(1, Math.min(entries, search.largestGroup ?? entries));
  return picks + (search.fixedSynergy ?? entries * milli(synergyPoints(group)));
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
  const { filters, toggles } = input;
  const withinReach = toggles.withinReach;
  const press = pressEntries(input);
  if (!press.ok) return press;
  const { catalog, entries } = press;

  const rules = filterRules(input, catalog);
  const context = pressContext(input, rules, entries);
  const counts = { championCount: catalog.champions.length, playerCount: context.playerNumbers.size };
  // Every pick of a skin-line comp carries the line, so the whole comp shares it.
  const fixedSynergy = input.mode === "skin" ? fullSynergy(entries.length) : null;
  const top = new TopComps(limit);
  const searched: SearchedTarget[] = [];
  // Comps without a theme shared by every pick are searched last, once the comps that share
  // one have set a high mark for them to beat (their synergy can reach far less).
  const mixed: TargetSearch[] = [];
  const search = (searches: TargetSearch[]) => {
    for (const one of searches) {
      if (one.largestGroup !== undefined) mixed.push(one);
      else searchTarget(one, top);
    }
  };
  // Targets by the most their comps could reach, so that once the list is full of comps no
  // later target can reach, their picks need not be worked out at all.
  const targets = randomTargets(input.mode, catalog, input.loreIndex, filters, input.hideLegacyFromRandom)
    .map((target) => {
      const skins = targetSkins(rules, target);
      return { target, skins, ceiling: fullSynergy(entries.length) + targetCeiling(context, skins) };
    })
    .sort((a, b) => b.ceiling - a.ceiling);
  for (const { target, skins, ceiling } of targets) {
    const worst = top.worst;
    if (worst && scoreOf(ceiling) < worst.score) break;
    const free = targetCandidates(context, target, skins, false);
    if (!withinReach) {
      // Whether a comp exists is what the search itself finds out.
      searched.push({ target, completeWithoutPurchase: false });
      if (free) search(targetSearches({ target, ...rowsOf(free), budget: 0, fixedSynergy, ...counts }));
      continue;
    }
    // Within Reach offers only targets that still need their one purchase, as Random does.
    const complete = free !== null && compExists(free.rows, free.anyFriend, 0);
    searched.push({ target, completeWithoutPurchase: complete });
    if (complete) continue;
    const candidates = targetCandidates(context, target, skins, true);
    if (candidates)
      search(targetSearches({ target, ...rowsOf(candidates), budget: 1, fixedSynergy, ...counts }));
  }

  // Promising searches first only fill the list early; ties are settled by name and slot
  // order, never by which search came first.
  for (const one of mixed.sort((a, b) => optimism(b) - optimism(a))) searchTarget(one, top);
  const ranked = top.list();
  if (ranked.length === 0) return noResults(withinReach, noResultsReason(input, rules, entries, searched));
  return { ok: true, comps: ranked.map((comp) => bestComp(comp, entries)) };
}
