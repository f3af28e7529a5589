import { arrangedPicks, type RowLayout } from "./bestCompRows";
import type { Candidate } from "./bestCompTypes";
import { milli } from "./bestCompCandidates";
import { compareTargets, compIdentity, scoreOf, type TopComps } from "./bestCompRanking";
import { NO_LANES_TAKEN, lanesLeft, withPick } from "./laneSets";
import { FORBIDDEN, maxAssignment } from "./maxAssignment";
import { skinSynergyPoints, synergyPoints } from "./rating";
import type { RandomTarget } from "./randomTypes";

/** One target's search: each row's picks (see bestCompRows), and what a comp may spend. */
export interface TargetSearch {
  readonly target: RandomTarget;
  readonly candidates: readonly (readonly Candidate[])[];
  /** Per row: an "Any Collection" slot, which must not share its player with another. */
  readonly anyFriend: readonly boolean[];
  readonly layout: RowLayout;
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
  /** How many champions and players the picks' numbers range over. */
  readonly championCount: number;
  readonly playerCount: number;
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
 * A depth-first search over the rows, cut by proven bounds. Rows of one group hold the same
 * picks, and take them in rising place only: any other order is the same comp rearranged, which
 * the complete comp's arrangement settles. At a partial comp:
 * - synergy can reach at most `synergyBound` (below);
 * - rarity plus mastery of the entries still open can reach at most the maximum-weight assignment
 *   of those entries to distinct champions still free, each pair weighted by its best pick. It
 *   drops three constraints of the real comp (distinct lanes, distinct "Any Collection" players,
 *   the exact purchase count) and keeps the others, so no completion can exceed it;
 * - rarity alone, and mastery alone, at most the sum of each open entry's best.
 * The score is monotone in the total, so these give a ranking key no completion can beat. A
 * partial comp is cut when that key ranks below the worst kept comp, or ties it while the kept
 * comp wins the remaining tie-breaks (an earlier target name, or, on the same target and with
 * rows in slot order, an earlier pick in a slot already filled). The cut never drops a comp that
 * would enter the list.
 */
export function searchTarget(search: TargetSearch, top: TopComps): void {
  const { anyFriend, budget, target } = search;
  const entries = search.candidates.length;
  const largestGroup = Math.min(entries, search.largestGroup ?? entries);

  const picks = search.candidates;
  const takenChampions = new Uint8Array(search.championCount);
  const anyFriendPlayers = new Uint8Array(search.playerCount);
  // Per depth, the ways the picks placed so far can take distinct lanes (see laneSets).
  const laneWays = new Array<number>(entries + 1).fill(0);
  laneWays[0] = NO_LANES_TAKEN;
  // Per open entry, its best weight on each champion; reset after each use.
  const rowWeights = picks.map(() => new Float64Array(search.championCount).fill(FORBIDDEN));

  const placed: Candidate[] = [];
  const rowGroup = search.layout.rowGroup;
  const chosen = new Int32Array(entries);
  const themeCount = new Map<string, number>();
  let spent = 0;
  let placedRarity = 0;
  let placedMastery = 0;

  /** Whether the pick may join, but for lanes, which the caller checks its own way. */
  const allowed = (pick: Candidate, depth: number) =>
    takenChampions[pick.champion] === 0 &&
    !(anyFriend[depth] && anyFriendPlayers[pick.playerNumber] === 1) &&
    spent + pick.cost <= budget;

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

  /** Whether the kept comps already beat every completion of the partial comp. */
  const beaten = (score: number, rarity: number, mastery: number, depth: number): boolean => {
    const worst = top.worst;
    if (!worst) return false;
    if (score !== worst.score) return score < worst.score;
    if (rarity !== worst.rarity) return rarity < worst.rarity;
    if (mastery !== worst.mastery) return mastery < worst.mastery;
    const byTarget = compareTargets(worst.target, target);
    if (byTarget !== 0) return byTarget < 0;
    if (!search.layout.inSlotOrder) return false;
    for (let index = 0; index < depth; index += 1) {
      const pick = placed[index]!;
      const difference = worst.picks[index]!.order - pick.order;
      // A pick open to several lanes gets its lane only in the complete comp, at its first
      // lane or a later one: only a kept pick before even its first lane settles the tie.
      if (difference < 0) return true;
      if (difference > 0 || (pick.lanes & (pick.lanes - 1)) !== 0) return false;
    }
    // The same picks so far: a completion may still come first in a later slot.
    return false;
  };

  /**
   * The bounds of a partial comp, or null when no completion can enter the list: none exists,
   * or the bounds already rank below the worst kept comp. The sum of each open entry's best
   * is tried before the assignment, which it never undercuts.
   */
  const bound = (depth: number): Bound | null => {
    const open = entries - depth;
    const touched: number[] = [];
    const rowBest: number[] = [];
    let rarity = placedRarity;
    let mastery = placedMastery;
    let purchasable = spent === budget;
    // Lanes some placement of the picks so far leaves free; ignoring how the open entries
    // compete for them only loosens the bounds.
    const lanesOpen = lanesLeft(laneWays[depth]!);
    const reset = () => {
      for (let entry = depth; entry < entries; entry += 1) {
        const row = rowWeights[entry]!;
        for (const column of touched) row[column] = FORBIDDEN;
      }
    };
    for (let entry = depth; entry < entries; entry += 1) {
      const row = rowWeights[entry]!;
      let best = FORBIDDEN;
      let bestRarity = -1;
      let bestMastery = -1;
      const rowPicks = picks[entry]!;
      // Rows of the group last placed take picks after its pick only.
      const from = depth > 0 && rowGroup[entry] === rowGroup[depth - 1] ? chosen[depth - 1]! + 1 : 0;
      for (let index = from; index < rowPicks.length; index += 1) {
        const pick = rowPicks[index]!;
        if ((pick.lanes & lanesOpen) === 0 || !allowed(pick, entry)) continue;
        if (row[pick.champion] === FORBIDDEN) touched.push(pick.champion);
        if (pick.weight > row[pick.champion]!) row[pick.champion] = pick.weight;
        if (pick.weight > best) best = pick.weight;
        if (pick.rarity > bestRarity) bestRarity = pick.rarity;
        if (pick.mastery > bestMastery) bestMastery = pick.mastery;
        if (pick.cost > 0) purchasable = true;
      }
      rowBest.push(best);
      rarity += bestRarity;
      mastery += bestMastery;
      if (best === FORBIDDEN) break;
    }
    const synergy = synergyBound(open);
    const placedTotal = synergy + placedRarity + placedMastery;
    const independent = rowBest.reduce((sum, best) => sum + best, 0);
    // A comp that still owes its purchase needs an open entry that can make it.
    if (
      rowBest.length < open ||
      rowBest.includes(FORBIDDEN) ||
      !purchasable ||
      beaten(scoreOf(placedTotal + independent), rarity, mastery, depth)
    ) {
      reset();
      return null;
    }
    let assigned = independent;
    if (open > 1) {
      const columns = [...new Set(touched)];
      const matrix = [];
      for (let entry = depth; entry < entries; entry += 1) {
        const row = rowWeights[entry]!;
        matrix.push(columns.map((column) => row[column]!));
      }
      const best = maxAssignment(matrix, columns.length);
      reset();
      if (best === null || beaten(scoreOf(placedTotal + best), rarity, mastery, depth)) return null;
      assigned = best;
    } else reset();
    return { total: placedTotal + assigned, rarity, mastery, rowBest, synergy };
  };

  const leaf = () => {
    if (spent !== budget) return;
    const synergy =
      search.fixedSynergy ??
      placed.reduce((sum, pick) => sum + milli(skinSynergyPoints({ themes: pick.themes }, themeCount)), 0);
    top.offer({
      target,
      picks: arrangedPicks(placed, search.layout),
      score: scoreOf(synergy + placedRarity + placedMastery),
      synergy,
      rarity: placedRarity,
      mastery: placedMastery,
      identity: compIdentity(placed),
    });
  };

  const take = (pick: Candidate, depth: number, ways: number) => {
    placed.push(pick);
    takenChampions[pick.champion] = 1;
    laneWays[depth + 1] = ways;
    if (anyFriend[depth]) anyFriendPlayers[pick.playerNumber] = 1;
    for (const theme of pick.themes) themeCount.set(theme, (themeCount.get(theme) ?? 0) + 1);
    spent += pick.cost;
    placedRarity += pick.rarity;
    placedMastery += pick.mastery;
  };
  const undo = (pick: Candidate, depth: number) => {
    placed.pop();
    takenChampions[pick.champion] = 0;
    if (anyFriend[depth]) anyFriendPlayers[pick.playerNumber] = 0;
    for (const theme of pick.themes) themeCount.set(theme, themeCount.get(theme)! - 1);
    spent -= pick.cost;
    placedRarity -= pick.rarity;
    placedMastery -= pick.mastery;
  };

  const visit = (depth: number): void => {
    if (depth === entries) {
      leaf();
      return;
    }
    const limit = bound(depth);
    if (!limit) return;
    const others = limit.rowBest.slice(1).reduce((sum, best) => sum + best, 0);
    const base = limit.synergy + placedRarity + placedMastery + others;
    const row = picks[depth]!;
    // The row after one of its own group takes a pick after that row's.
    const from = depth > 0 && rowGroup[depth] === rowGroup[depth - 1] ? chosen[depth - 1]! + 1 : 0;
    for (let index = from; index < row.length; index += 1) {
      const pick = row[index]!;
      // Picks come in falling weight, so once one cannot reach the worst kept score, none can.
      const worst = top.worst;
      if (worst && scoreOf(base + pick.weight) < worst.score) break;
      if (!allowed(pick, depth)) continue;
      const ways = withPick(laneWays[depth]!, pick.lanes);
      if (ways === 0) continue;
      take(pick, depth, ways);
      chosen[depth] = index;
      visit(depth + 1);
      undo(pick, depth);
    }
  };
  visit(0);
}
