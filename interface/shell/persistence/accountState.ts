import { SLOT_COUNT, emptySlot, emptySlots, type SlotRecord } from "../../builder/slots";

/** One account's collection as the interface holds it. */
export interface LocalCollection {
  readonly summonerId: number;
  readonly puuid: string | null;
  readonly gameName: string | null;
  readonly tagLine: string | null;
  readonly profileIconId: number | null;
  readonly displayName: string;
  /** ISO-8601 UTC with milliseconds. */
  readonly updatedAt: string;
  readonly ownedSkinIds: readonly number[];
  /** Skin id in decimal → owned chroma ids. Older records may lack it: read it as empty. */
  readonly ownedChromaIdsBySkinId?: Readonly<Record<string, readonly number[]>>;
  /** Champion key in decimal → mastery level. Older records may lack it: read it as empty. */
  readonly championMasteryLevels?: Readonly<Record<string, number>>;
}

/**
 * A saved comp as stored. Stored lists are kept element for element; the saved-loadouts view
 * decides what it can show.
 */
export type SavedLoadout = unknown;

/** What is stored per Riot account. */
export interface RiotAccountState {
  readonly collection: LocalCollection | null;
  /** Exactly five, in lane order. */
  readonly slots: readonly SlotRecord[];
  /** Newest first. */
  readonly savedLoadouts: readonly SavedLoadout[];
}

export function emptyAccountState(): RiotAccountState {
  return { collection: null, slots: emptySlots(), savedLoadouts: [] };
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function textOrNull(value: unknown): string | null {
  return typeof value === "string" ? value : null;
}

/** A stored slot laid over the empty slot of its position, with the fields views rely on checked. */
function normaliseSlot(stored: unknown, position: number): SlotRecord {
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
export function normaliseSlots(stored: unknown): SlotRecord[] {
  if (!Array.isArray(stored) || stored.length !== SLOT_COUNT) return emptySlots();
  return stored.map((slot, position) => normaliseSlot(slot, position));
}

/**
 * A stored collection is taken as it is; only something that is not a record at all (which
 * every view would trip over) counts as no collection.
 */
function normaliseCollection(stored: unknown): LocalCollection | null {
  return isRecord(stored) ? (stored as unknown as LocalCollection) : null;
}

/** A `RiotAccountState` as read from storage, made safe to use. */
export function normaliseAccountState(stored: unknown): RiotAccountState {
  const fields = isRecord(stored) ? stored : {};
  return {
    collection: normaliseCollection(fields.collection),
    slots: normaliseSlots(fields.slots),
    savedLoadouts: Array.isArray(fields.savedLoadouts) ? fields.savedLoadouts : [],
  };
}
