import type { Candidate, RankedComp } from "./bestCompTypes";
import { milli } from "./bestCompCandidates";
import { compareTargets, compIdentity, scoreOf, type TopComps } from "./bestCompRanking";
import { FORBIDDEN, maxAssignment } from "./maxAssignment";
import { skinSynergyPoints, synergyPoints } from "./rating";
import type { RandomTarget } from "./randomTypes";

/** One target's search: each entry's picks, in slot order, and what a comp may spend. */
export interface TargetSearch {
  readonly target: RandomTarget;
  readonly candidates: readonly (readonly Candidate[])[];
  /** Per entry: an "Any Collection" slot, which must not share its player with another. */
  readonly anyFriend: readonly boolean[];
  /** Purchases a comp must make, exactly. */
  readonly budget: number;
  /**
   * Synergy points (thousandths) that every comp of the target gets, or null when they depend on
   * the picks. In skin-line mode every pick carries the line, so each one's largest shared group
   * is the whole comp, whatever else the skins share.
   */
  readonly fixedSynergy: number | null;
  /**
   * The largest group sharing a theme that the search looks for; comps with a larger one are
   * left to other searches. The comp's size when absent.
   */
  readonly largestGroup?: number;
}

/** Upper bounds on what any completion of a partial comp can reach, in thousandths. */
interface Bound {
  readonly total: number;
  readonly rarity: number;
  readonly mastery: number;
  /** Per remaining entry, the most its pick can add (rarity plus mastery), ignoring the others. */
  readonly rowBest: readonly number[];
  readonly synergy: number;
}

/**
 * The best comps of one target, offered to `top` (which holds the best found over all targets).
 *
 * A depth-first search over the entries in slot order, cut by proven bounds. At a partial comp:
 * - synergy can reach at most `synergyBound` (below);
 * - rarity plus mastery of the entries still open can reach at most the maximum-weight assignment
 *   of those entries to distinct champions still free, each pair weighted by its best pick. It
 *   drops three constraints of the real comp (distinct lanes, distinct "Any Collection" players,
 *   the exact purchase count) and keeps the others, so no completion can exceed it;
 * - rarity alone, and mastery alone, at most the sum of each open entry's best.
 * The score is monotone in the total, so these give a ranking key no completion can beat. A
 * partial comp is cut when that key ranks below the worst kept comp, or ties it while the kept
 * comp wins the remaining tie-breaks (an earlier target name, or, on the same target, an earlier
 * pick in a slot already filled). The cut never drops a comp that would enter the list.
 */
export function searchTarget(search: TargetSearch, top: TopComps): void {
  const { candidates, anyFriend, budget, target } = search;
  const entries = candidates.length;
  const largestGroup = Math.min(entries, search.largestGroup ?? entries);
  const placed: Candidate[] = [];
  const takenChampions = new Set<string>();
  const takenLanes = new Set<string>();
  const anyFriendPlayers = new Set<string>();
  const themeCount = new Map<string, number>();
  let spent = 0;
  let placedRarity = 0;
  let placedMastery = 0;
  const targetOrder = (other: RandomTarget) => compareTargets(other, target);

  const allowed = (candidate: Candidate, depth: number) =>
    !takenChampions.has(candidate.championId) &&
    !takenLanes.has(candidate.lane) &&
    !(anyFriend[depth] && anyFriendPlayers.has(candidate.player.id)) &&
    spent + candidate.cost <= budget;

  /*
   * A pick's synergy grows with the largest group of the comp sharing one of its themes. A
   * group can grow by at most the entries still open, so a placed pick reaches at most its
   * largest group now plus those; an open pick at most the largest group now plus those (its
   * own included). No group exceeds the comp's size, nor the largest group the search is for.
   */
  const synergyBound = (open: number): number => {
    if (search.fixedSynergy !== null) return search.fixedSynergy;
    let largest = 0;
    for (const count of themeCount.values()) largest = Math.max(largest, count);
    const reach = (now: number) => milli(synergyPoints(Math.min(largestGroup, Math.max(1, now + open))));
    let total = open * reach(largest);
    for (const pick of placed) {
      let own = 0;
      for (const theme of pick.themes) own = Math.max(own, themeCount.get(theme) ?? 0);
      total += reach(own);
    }
    return total;
  };

  const bound = (depth: number): Bound | null => {
    const open = entries - depth;
    const columns = new Map<string, number>();
    const rows: number[][] = [];
    const rowBest: number[] = [];
    let rarity = placedRarity;
    let mastery = placedMastery;
    let purchasable = spent === budget;
    for (let entry = depth; entry < entries; entry += 1) {
      const row: number[] = [];
      let best = FORBIDDEN;
      let bestRarity = -1;
      let bestMastery = -1;
      for (const candidate of candidates[entry]!) {
        if (!allowed(candidate, entry)) continue;
        let column = columns.get(candidate.championId);
        if (column === undefined) columns.set(candidate.championId, (column = columns.size));
        const weight = candidate.rarity + candidate.mastery;
        if (!(row[column]! >= weight)) row[column] = weight;
        best = Math.max(best, weight);
        bestRarity = Math.max(bestRarity, candidate.rarity);
        bestMastery = Math.max(bestMastery, candidate.mastery);
        if (candidate.cost > 0) purchasable = true;
      }
      if (best === FORBIDDEN) return null;
      rows.push(row);
      rowBest.push(best);
      rarity += bestRarity;
      mastery += bestMastery;
    }
    // A comp that still owes its purchase needs an open entry that can make it.
    if (!purchasable) return null;
    const width = columns.size;
    const assigned = maxAssignment(
      rows.map((row) => Array.from({ length: width }, (_, column) => row[column] ?? FORBIDDEN)),
      width,
    );
    if (assigned === null) return null;
    const synergy = synergyBound(open);
    return { total: synergy + placedRarity + placedMastery + assigned, rarity, mastery, rowBest, synergy };
  };

  /** Whether the kept comps already beat every completion of the partial comp. */
  const beaten = (score: number, rarity: number, mastery: number, depth: number): boolean => {
    const worst = top.worst;
    if (!worst) return false;
    if (score !== worst.score) return score < worst.score;
    if (rarity !== worst.rarity) return rarity < worst.rarity;
    if (mastery !== worst.mastery) return mastery < worst.mastery;
    const byTarget = targetOrder(worst.target);
    if (byTarget !== 0) return byTarget < 0;
    for (let index = 0; index < depth; index += 1) {
      const difference = worst.picks[index]!.order - placed[index]!.order;
      if (difference !== 0) return difference < 0;
    }
    // The same picks so far: a completion may still come first in a later slot.
    return false;
  };

  const leaf = () => {
    if (spent !== budget) return;
    const synergy =
      search.fixedSynergy ??
      placed.reduce((sum, pick) => sum + milli(skinSynergyPoints({ themes: pick.themes }, themeCount)), 0);
    const comp: RankedComp = {
      target,
      picks: [...placed],
      score: scoreOf(synergy + placedRarity + placedMastery),
      synergy,
      rarity: placedRarity,
      mastery: placedMastery,
      identity: compIdentity(placed),
    };
    top.offer(comp);
  };

  const take = (candidate: Candidate, depth: number) => {
    placed.push(candidate);
    takenChampions.add(candidate.championId);
    takenLanes.add(candidate.lane);
    if (anyFriend[depth]) anyFriendPlayers.add(candidate.player.id);
    for (const theme of candidate.themes) themeCount.set(theme, (themeCount.get(theme) ?? 0) + 1);
    spent += candidate.cost;
    placedRarity += candidate.rarity;
    placedMastery += candidate.mastery;
  };
  const undo = (depth: number) => {
    const candidate = placed.pop()!;
    takenChampions.delete(candidate.championId);
    takenLanes.delete(candidate.lane);
    if (anyFriend[depth]) anyFriendPlayers.delete(candidate.player.id);
    for (const theme of candidate.themes) themeCount.set(theme, themeCount.get(theme)! - 1);
    spent -= candidate.cost;
    placedRarity -= candidate.rarity;
    placedMastery -= candidate.mastery;
  };

  const visit = (depth: number): void => {
    if (depth === entries) {
      leaf();
      return;
    }
    const limit = bound(depth);
    if (!limit || beaten(scoreOf(limit.total), limit.rarity, limit.mastery, depth)) return;
    // Higher picks first, so good comps fill the list early and cut more; slot order on ties.
    const children = candidates[depth]!.filter((candidate) => allowed(candidate, depth)).sort(
      (a, b) => b.rarity + b.mastery - (a.rarity + a.mastery) || a.order - b.order,
    );
    const others = limit.rowBest.slice(1).reduce((sum, best) => sum + best, 0);
    const base = limit.synergy + placedRarity + placedMastery + others;
    for (const child of children) {
      // Children come in falling weight, so once one cannot reach the worst kept score, none can.
      const worst = top.worst;
      if (worst && scoreOf(base + child.rarity + child.mastery) < worst.score) break;
      take(child, depth);
      visit(depth + 1);
      undo(depth);
    }
  };
  visit(0);
}
