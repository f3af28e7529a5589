import type { ModelPlayer } from "./compModelTypes";
import { completionCheck, type Claim } from "./randomCompletion";
import { shuffled, type RandomSource } from "./randomShuffle";
import type { Placement, RandomEntry, RandomOption } from "./randomTypes";

/** One entry with the players it may draw from and each player's options. */
export interface FixedCandidates {
  readonly entry: RandomEntry;
  readonly players: readonly { readonly player: ModelPlayer; readonly options: readonly RandomOption[] }[];
}

const NOTHING_TAKEN = { champions: new Set<string>(), lanes: new Set<never>(), players: new Set<string>() };

/** What an entry's options take from the others when every player keeps its slot. */
function claimsOf({ entry, players }: FixedCandidates): Claim[] {
  return players.flatMap(({ player, options }) =>
    options.map((option) => ({
      lanes: null,
      championId: option.skin.championId,
      cost: option.needsAcquire ? 1 : 0,
      playerId: entry.isAnyFriend ? player.id : null,
    })),
  );
}

function candidatesOf(
  entries: readonly RandomEntry[],
  optionsOf: (entry: RandomEntry, player: ModelPlayer) => readonly RandomOption[],
): FixedCandidates[] | null {
  const candidates: FixedCandidates[] = [];
  for (const entry of entries) {
    const players = entry.candidates
      .map((player) => ({ player, options: optionsOf(entry, player) }))
      .filter((candidate) => candidate.options.length > 0);
    if (players.length === 0) return null;
    candidates.push({ entry, players });
  }
  return candidates;
}

/**
 * Whether the entries can be placed, each player in its slot, at exactly the budget. Asks
 * nothing of a random source, so it can rule targets out before one is drawn.
 */
export function fixedPlacementExists(
  entries: readonly RandomEntry[],
  optionsOf: (entry: RandomEntry, player: ModelPlayer) => readonly RandomOption[],
  budget: number,
): boolean {
  const candidates = candidatesOf(entries, optionsOf);
  if (!candidates) return false;
  return completionCheck(candidates.map(claimsOf), budget).canComplete(0, { ...NOTHING_TAKEN, purchases: 0 });
}

/**
 * Every player keeps its slot. Entries with the fewest options go first; the search succeeds
 * only when the comp costs exactly the budget (0, or the one purchase of a within-reach comp).
 * A step that leaves the rest no comp is not taken: the search never backs out of a dead end,
 * and finds each comp with the chance it had when every dead end was tried.
 *
 * `optionsOf` gives a player's shuffled options for an entry (the entry's own lane, its locked
 * pick and mastery filter applied).
 */
export function fixedPlacement(
  entries: readonly RandomEntry[],
  optionsOf: (entry: RandomEntry, player: ModelPlayer) => readonly RandomOption[],
  budget: number,
  random: RandomSource,
): Placement[] | null {
  const candidates = candidatesOf(entries, optionsOf);
  if (!candidates) return null;
  const total = (candidate: FixedCandidates) =>
    candidate.players.reduce((sum, p) => sum + p.options.length, 0);
  const order = candidates
    .map((candidate, index) => ({ candidate, index, total: total(candidate) }))
    .sort((a, b) => a.total - b.total || a.index - b.index)
    .map((item) => item.candidate);
  const check = completionCheck(order.map(claimsOf), budget);

  const takenChampions = new Set<string>();
  const anyFriendPlayers = new Set<string>();
  const placed: Placement[] = [];
  let purchases = 0;
  const completes = (from: number) =>
    check.canComplete(from, {
      ...NOTHING_TAKEN,
      champions: takenChampions,
      players: anyFriendPlayers,
      purchases,
    });
  if (!completes(0)) return null;

  const place = (depth: number): boolean => {
    if (depth === order.length) return purchases === budget;
    const { entry, players } = order[depth]!;
    const last = depth === order.length - 1;
    // Two options that leave the same champions, purchases and players taken lead to the same
    // dead end; trying the second would only repeat the failed search below.
    const failed = new Set<string>();
    for (const { player, options } of shuffled(players, random)) {
      if (entry.isAnyFriend && anyFriendPlayers.has(player.id)) continue;
      for (const option of options) {
        const championId = option.skin.championId;
        if (takenChampions.has(championId)) continue;
        const cost = option.needsAcquire ? 1 : 0;
        if (purchases + cost > budget || (last && purchases + cost !== budget)) continue;
        const key = `${entry.isAnyFriend ? player.id : ""}\u0000${championId}\u0000${cost}`;
        if (failed.has(key)) continue;
        takenChampions.add(championId);
        if (entry.isAnyFriend) anyFriendPlayers.add(player.id);
        purchases += cost;
        placed.push({ entry, player, option, lane: entry.lane });
        if (completes(depth + 1) && place(depth + 1)) return true;
        placed.pop();
        purchases -= cost;
        if (entry.isAnyFriend) anyFriendPlayers.delete(player.id);
        takenChampions.delete(championId);
        failed.add(key);
      }
    }
    return false;
  };
  return place(0) ? placed : null;
}
