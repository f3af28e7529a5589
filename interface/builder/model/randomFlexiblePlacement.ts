import type { Lane } from "../../catalog/lanes";
import type { ModelPlayer } from "./compModelTypes";
import { flexibleSplit } from "./randomRequests";
import { shuffled, type RandomSource } from "./randomShuffle";
import type { Placement, RandomEntry, RandomOption } from "./randomTypes";

/** How the flexible search asks for options. */
export interface FlexibleOptionSource {
  /** A pinned entry's options in its own lane, its locked pick applied. */
  pinned(entry: RandomEntry, player: ModelPlayer): readonly RandomOption[];
  /** A free entry's options for one lane, without any locked pick. */
  free(entry: RandomEntry, player: ModelPlayer, lane: Lane): readonly RandomOption[];
}

interface FreeCandidate {
  readonly player: ModelPlayer;
  readonly byLane: ReadonlyMap<Lane, readonly RandomOption[]>;
}

const cost = (option: RandomOption) => (option.needsAcquire ? 1 : 0);

/**
 * Players may change lanes. Entries with a locked pick, then lane-locked ones, are placed
 * first in their own lanes, each once and without revisiting; the others are searched over
 * every lane still free. Succeeds only when the comp costs exactly the budget.
 */
export function flexiblePlacement(
  entries: readonly RandomEntry[],
  source: FlexibleOptionSource,
  budget: number,
  random: RandomSource,
): Placement[] | null {
  const { pinned, free, lanesInPlay } = flexibleSplit(entries);

  const freeCandidates = free
    .map((entry, index) => {
      const players: FreeCandidate[] = [];
      let total = 0;
      for (const player of entry.candidates) {
        const byLane = new Map<Lane, readonly RandomOption[]>();
        let count = 0;
        for (const lane of lanesInPlay) {
          const options = source.free(entry, player, lane);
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

  const takenChampions = new Set<string>();
  const takenLanes = new Set<Lane>();
  const anyFriendPlayers = new Set<string>();
  const placed: Placement[] = [];
  let purchases = 0;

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

  for (const entry of pinned) {
    if (takenLanes.has(entry.lane)) return null;
    let chosen: { player: ModelPlayer; option: RandomOption } | null = null;
    for (const player of shuffled(entry.candidates, random)) {
      if (entry.isAnyFriend && anyFriendPlayers.has(player.id)) continue;
      const options = source.pinned(entry, player);
      // Owned options first, so a pinned slot spends the purchase only when it has to.
      const ordered = [...options.filter((o) => !o.needsAcquire), ...options.filter((o) => o.needsAcquire)];
      const option = ordered.find(
        (o) => !takenChampions.has(o.skin.championId) && purchases + cost(o) <= budget,
      );
      if (option) {
        chosen = { player, option };
        break;
      }
    }
    if (!chosen) return null;
    take(entry, chosen.player, chosen.option, entry.lane);
  }

  for (const { players } of freeCandidates) {
    const hasRoom = players.some(({ byLane }) =>
      lanesInPlay.some((lane) => !takenLanes.has(lane) && (byLane.get(lane)?.length ?? 0) > 0),
    );
    if (!hasRoom) return null;
  }

  const search = (depth: number): boolean => {
    if (depth === freeCandidates.length) return purchases === budget;
    const { entry, players } = freeCandidates[depth]!;
    const last = depth === freeCandidates.length - 1;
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
          if (search(depth + 1)) return true;
          undo();
          failed.add(key);
        }
      }
    }
    return false;
  };
  return search(0) ? placed : null;
}
