/*
 * Lanes as bits (one per lane, five in all) and what a few picks, each open to some lanes, can
 * still take. Which sets of lanes the picks so far can occupy, one lane each, is itself a set of
 * at most 32 lane sets: a 32-bit number with bit `s` for lane set `s`.
 */

/** The picks so far can take lanes in these ways: before any pick, only the empty set. */
export const NO_LANES_TAKEN = 1;

/** The ways after one more pick open to `lanes`; 0 when the picks no longer fit distinct lanes. */
export function withPick(ways: number, lanes: number): number {
  let next = 0;
  for (let taken = 0; taken < 32; taken += 1) {
    if (((ways >>> taken) & 1) === 0) continue;
    let free = lanes & ~taken;
    while (free !== 0) {
      const lane = free & -free;
      next |= 1 << (taken | lane);
      free ^= lane;
    }
  }
  return next;
}

/** Lanes some way leaves free: a further pick needs one of them. */
export function lanesLeft(ways: number): number {
  let left = 0;
  for (let taken = 0; taken < 32; taken += 1) if (((ways >>> taken) & 1) !== 0) left |= ~taken & 31;
  return left;
}
