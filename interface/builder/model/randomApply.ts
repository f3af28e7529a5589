import { LANES } from "../../catalog/lanes";
import { firstOwnedChroma } from "./ownership";
import type { SlotRecord } from "./slotRecord";
import { clearedSelection } from "./slotOperations";
import type { Placement } from "./randomTypes";

/** The slot as Random leaves it for one placement; its locks stay as they were. */
function placedSlot(placement: Placement, chosenChromas: readonly string[]): SlotRecord {
  const { entry, player, option } = placement;
  const wanted = option.chromaName ? [option.chromaName] : chosenChromas;
  return {
    ...entry.slot,
    resolvedSourceId: entry.isAnyFriend ? player.id : null,
    selectedSkinId: option.skin.id,
    selectedSkinFormIndex: null,
    selectedChromaName: option.needsAcquire ? null : firstOwnedChroma(player, option.skin, wanted),
    selectedNeedsAcquire: option.needsAcquire,
    selectedNeedLabel: option.needsAcquire
      ? option.chromaName
        ? `${option.skin.displayName} (${option.chromaName})`
        : option.skin.displayName
      : null,
  };
}

/**
 * The slots after a solution. With lanes locked only the placed slots change. Otherwise each
 * placed slot moves to its option's lane, and the slots nobody plays keep their previous order
 * in the positions left, with their picks cleared.
 */
export function applyPlacements(
  slots: readonly SlotRecord[],
  placements: readonly Placement[],
  chosenChromas: readonly string[],
  lanesLocked: boolean,
): SlotRecord[] {
  const bySlotId = new Map(placements.map((placement) => [placement.entry.slotId, placement]));
  if (lanesLocked) {
    return slots.map((slot) => {
      const placement = bySlotId.get(slot.id);
      return placement ? placedSlot(placement, chosenChromas) : slot;
    });
  }
  const result: (SlotRecord | undefined)[] = new Array(slots.length).fill(undefined);
  for (const placement of placements)
    result[LANES.indexOf(placement.lane)] = placedSlot(placement, chosenChromas);
  const rest = slots.filter((slot) => !bySlotId.has(slot.id)).map(clearedSelection);
  return result.map((slot) => slot ?? rest.shift()!);
}

/** The status line after a successful Random. */
export function randomizedStatus(label: string, withinReach: boolean, lanesLocked: boolean): string {
  return `Randomized ${label}${withinReach ? " within-reach" : ""} comp${lanesLocked ? " with lanes locked" : ""}.`;
}
