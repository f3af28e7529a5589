import { LANES, type Lane } from "../../catalog/lanes";
import type { ModelFilters, ModelToggles } from "./compModelTypes";
import { laneRequirement, type OptionRequest } from "./randomOptions";
import type { RandomEntry } from "./randomTypes";

/** What an entry asks of a player's options, before the purchase allowance is known. */
export type EntryRequest = Omit<OptionRequest, "allowPurchase">;

interface Rules {
  readonly filters: Pick<ModelFilters, "lane">;
  readonly toggles: Pick<ModelToggles, "laneFit">;
}

/** With lanes locked: the entry's own lane, except that a locked pick keeps its slot whatever its lane. */
export function fixedRequest(entry: RandomEntry, { filters, toggles }: Rules): EntryRequest {
  return {
    laneRequirement: entry.lockedPick ? null : laneRequirement(entry.slot, entry.lane, filters, toggles),
    lockedPick: entry.lockedPick,
    masteryFilter: entry.masteryFilter,
    laneEnforced: false,
  };
}

/**
 * With lanes free, a pinned entry stays in its own lane. Its locked pick must still fit that
 * lane only when the slot is lane-locked and no champion lock overrides the lane.
 */
export function pinnedRequest(entry: RandomEntry, { filters, toggles }: Rules): EntryRequest {
  const requirement = laneRequirement(entry.slot, entry.lane, filters, toggles);
  return {
    laneRequirement: requirement,
    lockedPick: entry.lockedPick,
    masteryFilter: entry.masteryFilter,
    laneEnforced: entry.laneLocked && requirement !== null && !entry.lockedPick?.overridesLaneRole,
  };
}

/** With lanes free, a free entry at one lane (null: whatever lane). */
export function freeRequest(
  entry: RandomEntry,
  lane: Lane | null,
  { filters, toggles }: Rules,
): EntryRequest {
  return {
    laneRequirement: lane ? laneRequirement(entry.slot, lane, filters, toggles) : null,
    lockedPick: null,
    masteryFilter: entry.masteryFilter,
    laneEnforced: false,
  };
}

/**
 * What an entry asks of its options before its lane is known: its own lane's request with lanes
 * locked or when it is pinned there, else the free request for whatever lane.
 */
export function anyLaneRequest(
  entry: RandomEntry,
  input: Rules & { readonly toggles: Pick<ModelToggles, "lockLanes"> },
): EntryRequest {
  if (input.toggles.lockLanes) return fixedRequest(entry, input);
  if (entry.lockedPick || entry.laneLocked) return pinnedRequest(entry, input);
  return freeRequest(entry, null, input);
}

/** Entries with lanes free: pinned ones (locked picks first, then lane-locked) and free ones. */
export interface FlexibleSplit {
  readonly pinned: readonly RandomEntry[];
  readonly free: readonly RandomEntry[];
  /** Every lane while a free entry may move; else only the pinned entries' own lanes. */
  readonly lanesInPlay: readonly Lane[];
}

export function flexibleSplit(entries: readonly RandomEntry[]): FlexibleSplit {
  const pinned = [
    ...entries.filter((entry) => entry.lockedPick),
    ...entries.filter((entry) => !entry.lockedPick && entry.laneLocked),
  ];
  const free = entries.filter((entry) => !entry.lockedPick && !entry.laneLocked);
  return { pinned, free, lanesInPlay: free.length > 0 ? LANES : entries.map((entry) => entry.lane) };
}
