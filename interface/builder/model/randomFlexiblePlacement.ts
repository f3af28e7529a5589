import type { Lane } from "../../catalog/lanes";
import type { ModelPlayer } from "./compModelTypes";
import { completionCheck, type Claim, type Taken } from "./randomCompletion";
import { flexibleSplit } from "./randomRequests";
import { shuffled, type RandomSource } from "./randomShuffle";
import type { Placement, RandomEntry, RandomOption } from "./randomTypes";

/** A pinned entry's options in its own lane, its locked pick applied. */
export type PinnedOptions = (entry: RandomEntry, player: ModelPlayer) => readonly RandomOption[];
/** A free entry's options for one lane, without any locked pick. */
export type FreeOptions = (entry: RandomEntry, player: ModelPlayer, lane: Lane) => readonly RandomOption[];

interface FreeCandidate {
  readonly player: ModelPlayer;
  readonly byLane: ReadonlyMap<Lane, readonly RandomOption[]>;
}

interface FreeEntry {
  readonly entry: RandomEntry;
  readonly players: readonly FreeCandidate[];
}

const cost = (option: RandomOption) => (option.needsAcquire ? 1 : 0);

/** What the placed entries hold. */
function takenBy(placed: readonly Placement[]): Taken {
  return {
    champions: new Set(placed.map((placement) => placement.option.skin.championId)),
    lanes: new Set(placed.map((placement) => placement.lane)),
    players: new Set(placed.filter((p) => p.entry.isAnyFriend).map((placement) => placement.player.id)),
    purchases: placed.reduce((sum, placement) => sum + cost(placement.option), 0),
  };
}

/**
 * With lanes free, entries with a locked pick, then lane-locked ones, are placed first in their
 * own lanes, each once and without revisiting: a draw of their own, made before the free
 * entries are searched. Null when one of them finds nothing.
 */
export function pinnedPlacements(
  entries: readonly RandomEntry[],
  optionsOf: PinnedOptions,
  budget: number,
  random: RandomSource,
): Placement[] | null {
  const placed: Placement[] = [];
  for (const entry of flexibleSplit(entries).pinned) {
    const { champions, lanes, players, purchases } = takenBy(placed);
    if (lanes.has(entry.lane)) return null;
    let chosen: { player: ModelPlayer; option: RandomOption } | null = null;
    for (const player of shuffled(entry.candidates, random)) {
      if (entry.isAnyFriend && players.has(player.id)) continue;
      const options = optionsOf(entry, player);
      // Owned options first, so a pinned slot spends the purchase only when it has to.
      const ordered = [...options.filter((o) => !o.needsAcquire), ...options.filter((o) => o.needsAcquire)];
      const option = ordered.find((o) => !champions.has(o.skin.championId) && purchases + cost(o) <= budget);
      if (option) {
        chosen = { player, option };
        break;
      }
    }
    if (!chosen) return null;
    placed.push({ entry, player: chosen.player, option: chosen.option, lane: entry.lane });
  }
  return placed;
}

/** The free entries with their options per lane, those with the fewest first; null when one has no room. */
function freeEntries(
  entries: readonly RandomEntry[],
  placed: readonly Placement[],
  optionsOf: FreeOptions,
): FreeEntry[] | null {
  const { free, lanesInPlay } = flexibleSplit(entries);
  const takenLanes = takenBy(placed).lanes;
  const sorted = free
    .map((entry, index) => {
      const players: FreeCandidate[] = [];
      let total = 0;
      for (const player of entry.candidates) {
        const byLane = new Map<Lane, readonly RandomOption[]>();
        let count = 0;
        for (const lane of lanesInPlay) {
          const options = optionsOf(entry, player, lane);
          byLane.set(lane, options);
          count += options.length;
        }
        if (count === 0) continue;
        players.push({ player, byLane });
        total += count;
      }
      return { entry, players, total, index };
    })
    .sort((a, b) => a.total - b.total || a.index - b.index);
  const hasRoom = ({ players }: FreeEntry) =>
    players.some(({ byLane }) =>
      [...byLane].some(([lane, options]) => !takenLanes.has(lane) && options.length > 0),
    );
  return sorted.every(hasRoom) ? sorted : null;
}

/**
 * What a free entry's options take from the others: one of the lanes the option is offered in,
 * its champion, maybe its player and a purchase.
 */
function claimsOf({ entry, players }: FreeEntry): Claim[] {
  return players.flatMap(({ player, byLane }) => {
    const lanesOf = new Map<RandomOption, Lane[]>();
    for (const [lane, options] of byLane) {
      for (const option of options) {
        const lanes = lanesOf.get(option);
        if (lanes) lanes.push(lane);
        else lanesOf.set(option, [lane]);
      }
    }
    return [...lanesOf].map(([option, lanes]) => ({
      lanes,
      championId: option.skin.championId,
      cost: cost(option),
      playerId: entry.isAnyFriend ? player.id : null,
    }));
  });
}

/**
 * Whether the free entries can join the placed pinned ones, in lanes of their own, at exactly
 * the budget. Asks nothing of a random source.
 */
export function freePlacementExists(
  entries: readonly RandomEntry[],
  placed: readonly Placement[],
  optionsOf: FreeOptions,
  budget: number,
): boolean {
  const free = freeEntries(entries, placed, optionsOf);
  if (!free) return false;
  const taken = takenBy(placed);
  return completionCheck(free.map(claimsOf), budget, taken.players.size).canComplete(0, taken);
}

/**
 * The free entries, searched over every lane still free after the pinned ones. Succeeds only
 * when the comp costs exactly the budget. A step that leaves the rest no comp is not taken: the
 * search never backs out of a dead end, and finds each comp with the chance it had when every
 * dead end was tried.
 */
export function freePlacement(
  entries: readonly RandomEntry[],
  pinned: readonly Placement[],
  optionsOf: FreeOptions,
  budget: number,
  random: RandomSource,
): Placement[] | null {
  const free = freeEntries(entries, pinned, optionsOf);
  if (!free) return null;
  const { lanesInPlay } = flexibleSplit(entries);
  const start = takenBy(pinned);
  const check = completionCheck(free.map(claimsOf), budget, start.players.size);
  const takenChampions = new Set(start.champions);
  const takenLanes = new Set(start.lanes);
  const anyFriendPlayers = new Set(start.players);
  const placed: Placement[] = [...pinned];
  let purchases = start.purchases;
  const completes = (from: number) =>
    check.canComplete(from, {
      champions: takenChampions,
      lanes: takenLanes,
      players: anyFriendPlayers,
      purchases,
    });
  if (!completes(0)) return null;

  const take = (entry: RandomEntry, player: ModelPlayer, option: RandomOption, lane: Lane) => {
    takenChampions.add(option.skin.championId);
    takenLanes.add(lane);
    if (entry.isAnyFriend) anyFriendPlayers.add(player.id);
    purchases += cost(option);
    placed.push({ entry, player, option, lane });
  };
  const undo = () => {
    const last = placed.pop()!;
    takenChampions.delete(last.option.skin.championId);
    takenLanes.delete(last.lane);
    if (last.entry.isAnyFriend) anyFriendPlayers.delete(last.player.id);
    purchases -= cost(last.option);
  };

  const search = (depth: number): boolean => {
    if (depth === free.length) return purchases === budget;
    const { entry, players } = free[depth]!;
    const last = depth === free.length - 1;
    const failed = new Set<string>();
    for (const { player, byLane } of shuffled(players, random)) {
      if (entry.isAnyFriend && anyFriendPlayers.has(player.id)) continue;
      const lanes = shuffled(
        lanesInPlay.filter((lane) => !takenLanes.has(lane)),
        random,
      ).sort((a, b) => (byLane.get(a)?.length ?? 0) - (byLane.get(b)?.length ?? 0));
      for (const lane of lanes) {
        for (const option of byLane.get(lane) ?? []) {
          const championId = option.skin.championId;
          if (takenChampions.has(championId)) continue;
          const price = cost(option);
          if (purchases + price > budget || (last && purchases + price !== budget)) continue;
          // The same champion, lane, price and player leave the same search behind.
          const key = `${entry.isAnyFriend ? player.id : ""}\u0000${lane}\u0000${championId}\u0000${price}`;
          if (failed.has(key)) continue;
          take(entry, player, option, lane);
          if (completes(depth + 1) && search(depth + 1)) return true;
          undo();
          failed.add(key);
        }
      }
    }
    return false;
  };
  return search(0) ? placed : null;
}
