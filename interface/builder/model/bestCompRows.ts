import { LANES } from "../../catalog/lanes";
import type { Candidate } from "./bestCompTypes";
import { withPick } from "./laneSets";
import type { RandomEntry } from "./randomTypes";

/**
 * How the search's rows stand for the comp's entries. Entries drawing from the same players are
 * one group when a pick could swap between them: with lanes locked (or pinned) each entry is its
 * lane, so a pick open to several of the group's lanes may sit in any of those entries; entries
 * with lanes free whose picks are the same are alike outright. A group of k entries is k rows
 * with the same picks; the search takes them in one order only, and the comp's arrangement is
 * settled once it is complete (see `arrangedPicks`).
 */
export interface RowLayout {
  /** Per row, its group; the rows of a group are next to each other. */
  readonly rowGroup: readonly number[];
  /** Per group, its entries in slot order, and whether each entry is bound to its own lane. */
  readonly groups: readonly { readonly entries: readonly number[]; readonly ownLanes: boolean }[];
  /** Per entry, its group and its lane as a bit. */
  readonly entryGroup: readonly number[];
  readonly entryLane: readonly number[];
  /** Every group is one entry: the rows are the entries in slot order. */
  readonly inSlotOrder: boolean;
}

export interface TargetRows {
  readonly rows: readonly (readonly Candidate[])[];
  /** Per row: an "Any Collection" entry, which must not share its player with another. */
  readonly anyFriend: readonly boolean[];
  readonly layout: RowLayout;
}

const firstLane = (lanes: number) => 31 - Math.clz32(lanes & -lanes);
const pickKey = (pick: Candidate) =>
  `${pick.playerNumber}\u0001${pick.option.skin.id}\u0001${pick.option.chromaName ?? ""}\u0001${pick.cost}`;

/** One pick per skin of the group, open to every lane it may take in any of the group's entries. */
function mergedPicks(lists: readonly (readonly Candidate[])[]): Candidate[] {
  const merged = new Map<string, { pick: Candidate; lanes: number }>();
  for (const list of lists)
    for (const pick of list) {
      const key = pickKey(pick);
      const held = merged.get(key);
      if (held) held.lanes |= pick.lanes;
      else merged.set(key, { pick, lanes: pick.lanes });
    }
  const picks: Candidate[] = [];
  for (const { pick, lanes } of merged.values()) {
    const lane = firstLane(lanes);
    picks.push(
      lanes === pick.lanes
        ? pick
        : {
            ...pick,
            lanes,
            lane: LANES[lane]!,
            order: pick.order + (lane - firstLane(pick.lanes)) * pick.laneStep,
          },
    );
  }
  return picks.sort((a, b) => b.weight - a.weight || a.order - b.order);
}

const sameSkins = (a: readonly Candidate[], b: readonly Candidate[]) => {
  if (a.length !== b.length) return false;
  const lanes = new Map(a.map((pick) => [pickKey(pick), pick.lanes]));
  return b.every((pick) => lanes.get(pickKey(pick)) === pick.lanes);
};

/** The rows of a target's search from each entry's picks. `ownLanes`: per entry, bound to its lane. */
export function targetRows(
  entries: readonly RandomEntry[],
  perEntry: readonly (readonly Candidate[])[],
  ownLanes: readonly boolean[],
): TargetRows {
  const groups: { entries: number[]; ownLanes: boolean }[] = [];
  const entryGroup: number[] = [];
  const players = (entry: RandomEntry) => entry.candidates.map((player) => player.id).join("\u0000");
  entries.forEach((entry, index) => {
    const found = groups.findIndex((group) => {
      const other = entries[group.entries[0]!]!;
      return (
        group.ownLanes === ownLanes[index] &&
        other.isAnyFriend === entry.isAnyFriend &&
        players(other) === players(entry) &&
        (ownLanes[index] || sameSkins(perEntry[group.entries[0]!]!, perEntry[index]!))
      );
    });
    if (found >= 0) {
      groups[found]!.entries.push(index);
      entryGroup.push(found);
    } else {
      entryGroup.push(groups.length);
      groups.push({ entries: [index], ownLanes: ownLanes[index]! });
    }
  });
  const rows: (readonly Candidate[])[] = [];
  const rowGroup: number[] = [];
  const anyFriend: boolean[] = [];
  groups.forEach((group, groupIndex) => {
    const picks =
      group.entries.length === 1 || !group.ownLanes
        ? perEntry[group.entries[0]!]!
        : mergedPicks(group.entries.map((entry) => perEntry[entry]!));
    for (const entry of group.entries) {
      rows.push(picks);
      rowGroup.push(groupIndex);
      anyFriend.push(entries[entry]!.isAnyFriend);
    }
  });
  return {
    rows,
    anyFriend,
    layout: {
      rowGroup,
      groups,
      entryGroup,
      entryLane: entries.map((entry) => 1 << LANES.indexOf(entry.lane)),
      inSlotOrder: groups.every((group) => group.entries.length === 1),
    },
  };
}

/**
 * The complete comp's picks in slot order, each in one lane, arranged as the ranking wants it:
 * slot by slot, the pick of the slot's group and the lane that come first in slot order
 * (lane, then catalog order, then player), among those that leave the later picks their own
 * distinct lanes. `placed` holds one pick per row.
 */
export function arrangedPicks(placed: readonly Candidate[], layout: RowLayout): Candidate[] {
  const left = placed.map((pick, row) => ({ pick, group: layout.rowGroup[row]! }));
  const arranged: Candidate[] = [];
  let taken = 0;
  const restFits = (skip: number, lane: number) => {
    let ways = 1 << (taken | lane);
    for (let index = 0; index < left.length && ways !== 0; index += 1)
      if (index !== skip) ways = withPick(ways, left[index]!.pick.lanes);
    return ways !== 0;
  };
  layout.entryGroup.forEach((group, entry) => {
    let best: { index: number; lane: number; order: number } | null = null;
    left.forEach(({ pick, group: own }, index) => {
      if (own !== group) return;
      let lanes = pick.lanes & ~taken & (layout.groups[group]!.ownLanes ? layout.entryLane[entry]! : 31);
      const first = firstLane(pick.lanes);
      while (lanes !== 0) {
        const lane = lanes & -lanes;
        lanes ^= lane;
        const order = pick.order + (firstLane(lane) - first) * pick.laneStep;
        if (best && order >= best.order) continue;
        if (restFits(index, lane)) best = { index, lane, order };
      }
    });
    const { index, lane, order } = best!;
    const { pick } = left.splice(index, 1)[0]!;
    taken |= lane;
    arranged.push(
      pick.lanes === lane ? pick : { ...pick, lanes: lane, lane: LANES[firstLane(lane)]!, order },
    );
  });
  return arranged;
}
