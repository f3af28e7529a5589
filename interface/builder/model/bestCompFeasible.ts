import type { Candidate } from "./bestCompTypes";
import { NO_LANES_TAKEN, withPick } from "./laneSets";

/**
 * Whether any comp exists: each entry a pick of its own champion and lane (distinct lanes, each pick in one it is open to) ("Any Collection"
 * entries distinct players), spending exactly `budget` purchases. Entries with the fewest picks
 * go first; two picks that leave the same champion, lane, purchase and player taken lead to the
 * same search below, so a failed one is not tried again at that step.
 */
export function compExists(
  candidates: readonly (readonly Candidate[])[],
  anyFriend: readonly boolean[],
  budget: number,
): boolean {
  const order = candidates
    .map((picks, entry) => ({ picks, entry }))
    .sort((a, b) => a.picks.length - b.picks.length || a.entry - b.entry);
  const champions = new Set<string>();
  let ways = NO_LANES_TAKEN;
  const players = new Set<string>();
  let spent = 0;

  const place = (depth: number): boolean => {
    if (depth === order.length) return spent === budget;
    const { picks, entry } = order[depth]!;
    const distinctPlayer = anyFriend[entry] === true;
    const failed = new Set<string>();
    for (const pick of picks) {
      if (champions.has(pick.championId) || spent + pick.cost > budget) continue;
      if (distinctPlayer && players.has(pick.player.id)) continue;
      const next = withPick(ways, pick.lanes);
      if (next === 0) continue;
      const key = `${distinctPlayer ? pick.player.id : ""}\u0000${pick.championId}\u0000${pick.lanes}\u0000${pick.cost}`;
      if (failed.has(key)) continue;
      const before = ways;
      ways = next;
      champions.add(pick.championId);
      if (distinctPlayer) players.add(pick.player.id);
      spent += pick.cost;
      const found = place(depth + 1);
      spent -= pick.cost;
      if (distinctPlayer) players.delete(pick.player.id);
      ways = before;
      champions.delete(pick.championId);
      if (found) return true;
      failed.add(key);
    }
    return false;
  };
  return place(0);
}
