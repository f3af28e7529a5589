import { LANES, type Lane } from "../../catalog/lanes";

/*
 * Whether the entries Random has still to place can all be placed. Most targets of a press
 * have no comp at all, and a search that tries options one by one spends nearly all of a press
 * proving that, trying the same dead ends in every order. This answers the same question without
 * drawing anything: a depth-first search over what each pick takes from the others (lane,
 * champion, purchase, "Any Collection" player), cut short by matchings no comp can do without.
 * Random draws a target only among those that can be completed, then searches that one alone,
 * skipping every step that cannot be completed; the comps it finds, and their chances, stay those
 * of the search that tried everything.
 */

/** What one pick takes from the other entries. */
export interface Claim {
  /** The lanes it may take (one of them); null where every entry keeps its own lane. */
  readonly lanes: readonly Lane[] | null;
  readonly championId: string;
  /** Purchases it needs: 0 or 1. */
  readonly cost: number;
  /** The player it takes, for an "Any Collection" entry; null for the others. */
  readonly playerId: string | null;
}

/** What the entries placed so far hold. */
export interface Taken {
  readonly champions: ReadonlySet<string>;
  readonly lanes: ReadonlySet<Lane>;
  readonly players: ReadonlySet<string>;
  readonly purchases: number;
}

export interface CompletionCheck {
  /** Whether the entries from `from` on (in the order given) can all be placed, at exactly the budget. */
  canComplete(from: number, taken: Taken): boolean;
}

/** One entry's distinct claims, interned to small numbers. */
interface EntryClaims {
  /** Entries with the same claims share a kind: placing either leaves the same search. */
  readonly kind: number;
  readonly champion: Int32Array;
  /** The lanes it may take as bits, or 0 where lanes are the entries' own. */
  readonly laneMask: Int32Array;
  readonly cost: Int32Array;
  /** A player number, or -1. */
  readonly player: Int32Array;
}

function interner(): { of(key: string): number; find(key: string): number | undefined; size(): number } {
  const numbers = new Map<string, number>();
  return {
    of: (key) => {
      let number = numbers.get(key);
      if (number === undefined) numbers.set(key, (number = numbers.size));
      return number;
    },
    find: (key) => numbers.get(key),
    size: () => numbers.size,
  };
}

const laneBit = (lane: Lane) => 1 << LANES.indexOf(lane);
const laneMaskOf = (lanes: readonly Lane[] | null) =>
  lanes === null ? 0 : lanes.reduce((mask, lane) => mask | laneBit(lane), 0);

/** The set bits of a mask, lowest first. */
function bitsOf(mask: number): number[] {
  const bits: number[] = [];
  for (let rest = mask; rest !== 0; rest &= rest - 1) bits.push(rest & -rest);
  return bits;
}

/**
 * How many left nodes can each have a right node of their own (Kuhn's augmenting paths; the
 * left side holds at most five nodes).
 */
function matchedCount(adjacency: readonly (readonly number[])[]): number {
  const owner = new Map<number, number>();
  const augment = (left: number, seen: Set<number>): boolean => {
    for (const right of adjacency[left]!) {
      if (seen.has(right)) continue;
      seen.add(right);
      const held = owner.get(right);
      if (held === undefined || augment(held, seen)) {
        owner.set(right, left);
        return true;
      }
    }
    return false;
  };
  let matched = 0;
  for (let left = 0; left < adjacency.length; left += 1) if (augment(left, new Set())) matched += 1;
  return matched;
}

/**
 * Whether each entry can field a champion of its own, given every champion it could field:
 * true of every comp, and cheap, so it rules most targets out before anything else is asked.
 */
export function eachHasOwnChampion(championIds: readonly (readonly string[])[]): boolean {
  const champions = interner();
  // Entries often share one list; each list is read once.
  const numbered = new Map<readonly string[], number[]>();
  const adjacency = championIds.map((ids) => {
    let numbers = numbered.get(ids);
    if (!numbers) numbered.set(ids, (numbers = [...new Set(ids.map((id) => champions.of(id)))]));
    return numbers;
  });
  return matchedCount(adjacency) === championIds.length;
}

/** Sorted numbers as a key part. */
const sortedKey = (numbers: readonly number[]) => [...numbers].sort((a, b) => a - b).join(",");

/**
 * The check for entries whose claims are given in the order the search places them. Either every
 * claim names its lanes (players may move) or none does. `playersHeldElsewhere`: how many players
 * "Any Collection" entries outside these hold.
 */
export function completionCheck(
  claims: readonly (readonly Claim[])[],
  budget: number,
  playersHeldElsewhere = 0,
): CompletionCheck {
  const lanesMove = claims.some((list) => list.some((claim) => claim.lanes !== null));
  const champions = interner();
  const players = interner();
  const kinds = interner();
  // A pick offered by more players than all other "Any Collection" entries can ever hold is as
  // good as one nobody else can take: whichever players they hold, one of these is left.
  const plenty =
    claims.filter((list) => list.some((claim) => claim.playerId !== null)).length + playersHeldElsewhere;
  const entries: EntryClaims[] = claims.map((list) => {
    // Champion and purchase → player → the lanes of all its claims.
    const byPick = new Map<number, Map<number, number>>();
    for (const claim of list) {
      const pick = champions.of(claim.championId) * 2 + claim.cost;
      let byPlayer = byPick.get(pick);
      if (!byPlayer) byPick.set(pick, (byPlayer = new Map()));
      const player = claim.playerId === null ? -1 : players.of(claim.playerId);
      byPlayer.set(player, (byPlayer.get(player) ?? 0) | laneMaskOf(claim.lanes));
    }
    const champion: number[] = [];
    const laneMask: number[] = [];
    const cost: number[] = [];
    const player: number[] = [];
    const signature: string[] = [];
    for (const [pick, byPlayer] of byPick) {
      const byLanes = new Map<number, number[]>();
      for (const [number, lanes] of byPlayer) {
        const offering = byLanes.get(lanes);
        if (offering) offering.push(number);
        else byLanes.set(lanes, [number]);
      }
      for (const [lanes, offering] of byLanes) {
        const anyone = offering.includes(-1) || offering.length >= plenty;
        for (const number of anyone ? [-1] : offering) {
          champion.push(pick >> 1);
          cost.push(pick & 1);
          laneMask.push(lanes);
          player.push(number);
          signature.push(`${pick}:${lanes}:${number}`);
        }
      }
    }
    return {
      kind: kinds.of(signature.sort().join(",")),
      champion: Int32Array.from(champion),
      laneMask: Int32Array.from(laneMask),
      cost: Int32Array.from(cost),
      player: Int32Array.from(player),
    };
  });

  const canComplete = (from: number, taken: Taken): boolean => {
    const championTaken = new Uint8Array(champions.size());
    for (const id of taken.champions) {
      const number = champions.find(id);
      if (number !== undefined) championTaken[number] = 1;
    }
    const playerTaken = new Uint8Array(players.size());
    for (const id of taken.players) {
      const number = players.find(id);
      if (number !== undefined) playerTaken[number] = 1;
    }
    let lanes = 0;
    for (const lane of taken.lanes) lanes |= laneBit(lane);
    let purchases = taken.purchases;
    // Placed here, beyond what the caller holds: with the entries left, the key of a failed state.
    const placedChampions: number[] = [];
    const placedPlayers: number[] = [];
    const failed = new Set<string>();

    const open = (entry: EntryClaims, index: number) =>
      (!lanesMove || (entry.laneMask[index]! & ~lanes) !== 0) &&
      championTaken[entry.champion[index]!] === 0 &&
      (entry.player[index]! < 0 || playerTaken[entry.player[index]!] === 0) &&
      purchases + entry.cost[index]! <= budget;

    const place = (remaining: readonly EntryClaims[]): boolean => {
      if (remaining.length === 0) return purchases === budget;
      if (remaining.length === 1) {
        const entry = remaining[0]!;
        for (let index = 0; index < entry.champion.length; index += 1)
          if (open(entry, index) && purchases + entry.cost[index]! === budget) return true;
        return false;
      }
      const key = `${sortedKey(remaining.map((entry) => entry.kind))}|${lanes}|${purchases}|${sortedKey(placedChampions)}|${sortedKey(placedPlayers)}`;
      if (failed.has(key)) return false;

      // Each remaining entry's open claims; the budget's bounds; the entry with the fewest.
      const openClaims: number[][] = [];
      let fewest = 0;
      let least = 0;
      let most = 0;
      for (let position = 0; position < remaining.length; position += 1) {
        const entry = remaining[position]!;
        const list: number[] = [];
        let cheapest = 1;
        let dearest = 0;
        for (let index = 0; index < entry.champion.length; index += 1) {
          if (!open(entry, index)) continue;
          list.push(index);
          cheapest = Math.min(cheapest, entry.cost[index]!);
          dearest = Math.max(dearest, entry.cost[index]!);
        }
        if (list.length === 0) return fail(key);
        least += cheapest;
        most += dearest;
        openClaims.push(list);
        if (list.length < openClaims[fewest]!.length) fewest = position;
      }
      if (purchases + least > budget || purchases + most < budget) return fail(key);
      if (!matchingsHold(remaining, openClaims)) return fail(key);

      const entry = remaining[fewest]!;
      const rest = remaining.filter((other) => other !== entry);
      for (const index of openClaims[fewest]!) {
        const champion = entry.champion[index]!;
        const player = entry.player[index]!;
        championTaken[champion] = 1;
        placedChampions.push(champion);
        if (player >= 0) {
          playerTaken[player] = 1;
          placedPlayers.push(player);
        }
        purchases += entry.cost[index]!;
        let found = false;
        // Each lane the claim may take (none to choose where lanes are the entries' own).
        for (const bit of lanesMove ? bitsOf(entry.laneMask[index]! & ~lanes) : [0]) {
          lanes |= bit;
          found = place(rest);
          lanes &= ~bit;
          if (found) break;
        }
        purchases -= entry.cost[index]!;
        if (player >= 0) {
          playerTaken[player] = 0;
          placedPlayers.pop();
        }
        placedChampions.pop();
        championTaken[champion] = 0;
        if (found) return true;
      }
      return fail(key);
    };

    const fail = (key: string): false => {
      failed.add(key);
      return false;
    };

    /*
     * Necessary for any comp of the entries left: each its own champion; each its own lane with
     * a champion of its own there; each "Any Collection" entry its own player. Purchases left
     * for `spare` entries at most, the others must manage all that with what they own.
     */
    const matchingsHold = (remaining: readonly EntryClaims[], openClaims: readonly number[][]): boolean => {
      const spare = budget - purchases;
      const need = remaining.length;
      const byEntry = (owned: boolean) =>
        openClaims.map((list, position) => {
          const entry = remaining[position]!;
          const ids = new Set<number>();
          for (const index of list) if (!owned || entry.cost[index] === 0) ids.add(entry.champion[index]!);
          return [...ids];
        });
      if (matchedCount(byEntry(false)) < need) return false;
      if (spare > 0 && matchedCount(byEntry(true)) < need - spare) return false;

      if (lanesMove) {
        const byLane = (owned: boolean) => {
          const lists = new Map<number, Set<number>>();
          openClaims.forEach((list, position) => {
            const entry = remaining[position]!;
            for (const index of list) {
              if (owned && entry.cost[index] !== 0) continue;
              for (const bit of bitsOf(entry.laneMask[index]! & ~lanes)) {
                let ids = lists.get(bit);
                if (!ids) lists.set(bit, (ids = new Set()));
                ids.add(entry.champion[index]!);
              }
            }
          });
          return [...lists.values()].map((ids) => [...ids]);
        };
        if (matchedCount(byLane(false)) < need) return false;
        if (spare > 0 && matchedCount(byLane(true)) < need - spare) return false;
      }

      const byPlayer = openClaims
        .map((list, position) => {
          const entry = remaining[position]!;
          return [...new Set(list.map((index) => entry.player[index]!))];
        })
        .filter((list) => list[0]! >= 0);
      return byPlayer.length < 2 || matchedCount(byPlayer) === byPlayer.length;
    };

    return place(entries.slice(from));
  };
  return { canComplete };
}
