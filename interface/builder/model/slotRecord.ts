/** The five builder slots, one per lane, in lane order. */
export const SLOT_COUNT = 5;

import type { MasteryMode } from "./masteryFilter";

/** One builder slot: the player it draws from, the chosen skin, and its locks. */
export interface SlotRecord {
  /** Travels with the slot when slots are reordered. */
  readonly id: string;
  /** A player id, "__any-friend", or "" for none. */
  readonly sourceId: string;
  /** For "__any-friend" only: the player Random chose. */
  readonly resolvedSourceId: string | null;
  readonly selectedSkinId: number | null;
  readonly selectedSkinFormIndex: number | null;
  readonly selectedChromaName: string | null;
  /** The pick is within reach: the player does not own it yet. */
  readonly selectedNeedsAcquire: boolean;
  readonly selectedNeedLabel: string | null;
  readonly championLockId: string | null;
  /** Kept for stored records; never set. */
  readonly lockChampion: false;
  readonly lockSkin: boolean;
  readonly lockLane: boolean;
  readonly requireFit: boolean;
  readonly masteryOverride?: string;
  readonly masteryOverrideMode?: MasteryMode;
}

/** The empty slot at a position (0–4). */
export function emptySlot(position: number): SlotRecord {
  return emptySlotWithId(`slot-${position + 1}`);
}

/** An empty slot that keeps an existing slot's identity (slots travel when reordered). */
export function emptySlotWithId(id: string): SlotRecord {
  return {
    id,
    sourceId: "",
    resolvedSourceId: null,
    selectedSkinId: null,
    selectedSkinFormIndex: null,
    selectedChromaName: null,
    selectedNeedsAcquire: false,
    selectedNeedLabel: null,
    championLockId: null,
    lockChampion: false,
    lockSkin: false,
    lockLane: false,
    requireFit: false,
  };
}

/** Five empty slots, "slot-1" to "slot-5". */
export function emptySlots(): SlotRecord[] {
  return Array.from({ length: SLOT_COUNT }, (_, position) => emptySlot(position));
}
