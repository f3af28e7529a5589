import type { ChampionIdSet } from "./compModelChampionSet";
import type { CandidatePair } from "./compModelTypes";

/** One entry held to one champion: the pick being judged. */
export interface MatchingPin {
  readonly entry: number;
  readonly championId: string;
}

/** A pin for the within-reach test; `owned` says whether the pick costs nothing. */
export interface WithinReachPin extends MatchingPin {
  readonly owned?: boolean;
}

/** Entry indexes other than the pinned one, smallest set first; equal sizes keep entry order. */
function searchOrder(sizes: readonly number[], pinned: number | undefined): number[] {
  const order: number[] = [];
  for (let index = 0; index < sizes.length; index += 1) if (index !== pinned) order.push(index);
  return order.sort((a, b) => sizes[a]! - sizes[b]! || a - b);
}

/**
 * Whether every entry can be given its own champion from its set. Small sets go first so a
 * dead end shows early, and the search stops at the first full assignment.
 */
export function matchingTest(sets: readonly ChampionIdSet[], pin?: MatchingPin): boolean {
  if (sets.length === 0) return false;
  const taken = new Set<string>();
  if (pin) {
    if (!sets[pin.entry]?.has(pin.championId)) return false;
    taken.add(pin.championId);
  }
  const order = searchOrder(
    sets.map((set) => set.size),
    pin?.entry,
  );
  const place = (depth: number): boolean => {
    if (depth === order.length) return true;
    for (const championId of sets[order[depth]!]!) {
      if (taken.has(championId)) continue;
      taken.add(championId);
      if (place(depth + 1)) return true;
      taken.delete(championId);
    }
    return false;
  };
  return place(0);
}

/**
 * Whether every entry can be given its own champion when at most one of them buys the skin:
 * a reachable champion costs nothing when it is also owned, and one purchase otherwise.
 */
export function withinReachTest(pairs: readonly CandidatePair[], pin?: WithinReachPin): boolean {
  if (pairs.length === 0) return false;
  const taken = new Set<string>();
  let purchases = 0;
  if (pin) {
    const pair = pairs[pin.entry];
    if (!pair?.reachable.has(pin.championId)) return false;
    const owned = pin.owned ?? pair.owned.has(pin.championId);
    purchases = owned ? 0 : 1;
    taken.add(pin.championId);
  }
  const order = searchOrder(
    pairs.map((pair) => pair.reachable.size),
    pin?.entry,
  );
  const place = (depth: number): boolean => {
    if (depth === order.length) return true;
    const pair = pairs[order[depth]!]!;
    for (const championId of pair.reachable) {
      if (taken.has(championId)) continue;
      const cost = pair.owned.has(championId) ? 0 : 1;
      if (purchases + cost > 1) continue;
      taken.add(championId);
      purchases += cost;
      if (place(depth + 1)) return true;
      purchases -= cost;
      taken.delete(championId);
    }
    return false;
  };
  return place(0);
}
