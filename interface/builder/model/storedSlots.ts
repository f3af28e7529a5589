import { SLOT_COUNT, type SlotRecord, emptySlot, emptySlots } from "./slotRecord";

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function textOrNull(value: unknown): string | null {
  return typeof value === "string" ? value : null;
}

/** A stored slot laid over the empty slot of its position, with the fields views rely on checked. */
function slotFromStored(stored: unknown, position: number): SlotRecord {
  const fields = isRecord(stored) ? stored : {};
  const merged = { ...emptySlot(position), ...fields } as Record<string, unknown>;
  const formIndex = merged.selectedSkinFormIndex;
  return {
    ...(merged as unknown as SlotRecord),
    resolvedSourceId: textOrNull(merged.resolvedSourceId),
    selectedSkinFormIndex: typeof formIndex === "number" && Number.isFinite(formIndex) ? formIndex : null,
    championLockId: textOrNull(merged.championLockId),
    lockChampion: false,
    lockSkin: Boolean(merged.lockSkin),
    lockLane: Boolean(merged.lockLane),
    requireFit: Boolean(merged.requireFit),
  };
}

/** Five stored slots are kept slot by slot; anything else gives five empty slots. */
export function slotsFromStored(stored: unknown): SlotRecord[] {
  if (!Array.isArray(stored) || stored.length !== SLOT_COUNT) return emptySlots();
  return stored.map((slot, position) => slotFromStored(slot, position));
}
