import type { Pairing } from "./pairings";
import { SLOT_COUNT, type SlotRecord, emptySlot } from "./slotRecord";

/** The longest name a saved comp may carry. */
export const SAVED_NAME_MAX = 30;

/** A saved comp as this version writes it; older records are read through `readSavedLoadout`. */
export interface SavedLoadoutRecord {
  readonly id: string;
  readonly name: string;
  /** ISO 8601 UTC. */
  readonly createdAt: string;
  /** In slot order. */
  readonly pairings: readonly SavedPairing[];
  /** The Skin Line filter at saving time; kept with the record, not read back. */
  readonly themeNames: readonly string[];
}

/** A stored pairing: what a saved card shows and what Load puts back. */
export type SavedPairing = Omit<Pairing, "championMasteryLevel" | "positionIndex"> & {
  /** Absent in records written before slots could be reordered. */
  readonly positionIndex?: number;
  readonly championMasteryLevel?: number | null;
};

/**
 * Names end up in chat messages and file-like titles, so only plain letters, digits and a few
 * punctuation marks are kept; the cut to 30 happens after the cleaning.
 */
export function cleanLoadoutName(text: string): string {
  return text.replace(/[^A-Za-z0-9 ,'\-?!]/g, "").slice(0, SAVED_NAME_MAX);
}

/** Millisecond time, then random base-36 digits: unique enough for one account's list. */
export function newLoadoutId(nowMs: number, random: number): string {
  return `${nowMs}-${random.toString(36).slice(2)}`;
}

export function createSavedLoadout(input: {
  readonly name: string;
  readonly pairings: readonly Pairing[];
  readonly themeNames: readonly string[];
  readonly now: Date;
  readonly random: number;
}): SavedLoadoutRecord {
  return {
    id: newLoadoutId(input.now.getTime(), input.random),
    name: cleanLoadoutName(input.name).trim(),
    createdAt: input.now.toISOString(),
    pairings: input.pairings.map((pairing) => ({ ...pairing })),
    themeNames: [...input.themeNames],
  };
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

const text = (value: unknown, fallback = ""): string => (typeof value === "string" ? value : fallback);
const textOrNull = (value: unknown): string | null => (typeof value === "string" ? value : null);
const finiteOrNull = (value: unknown): number | null =>
  typeof value === "number" && Number.isFinite(value) ? value : null;

function readPairing(stored: unknown): SavedPairing | null {
  if (!isRecord(stored)) return null;
  const skinId = finiteOrNull(stored.skinId);
  if (skinId === null) return null;
  const position = finiteOrNull(stored.positionIndex);
  return {
    slotId: text(stored.slotId),
    ...(position === null ? {} : { positionIndex: position }),
    sourceId: text(stored.sourceId),
    sourceName: text(stored.sourceName),
    skinId,
    skinName: text(stored.skinName),
    skinFormIndex: finiteOrNull(stored.skinFormIndex),
    chromaName: textOrNull(stored.chromaName),
    championName: text(stored.championName),
    championMasteryLevel: finiteOrNull(stored.championMasteryLevel),
    needsAcquire: stored.needsAcquire === true,
    acquisitionLabel: textOrNull(stored.acquisitionLabel),
  };
}

/**
 * A stored saved comp made safe to show, or null when it lacks an id (nothing could delete it
 * reliably). Pairings without a skin id are skipped; the stored element itself is never rewritten.
 */
export function readSavedLoadout(stored: unknown): SavedLoadoutRecord | null {
  if (!isRecord(stored) || typeof stored.id !== "string" || stored.id === "") return null;
  const pairings = Array.isArray(stored.pairings) ? stored.pairings : [];
  return {
    id: stored.id,
    name: text(stored.name).trim(),
    createdAt: text(stored.createdAt),
    pairings: pairings.map(readPairing).filter((pairing): pairing is SavedPairing => pairing !== null),
    themeNames: Array.isArray(stored.themeNames)
      ? stored.themeNames.filter((name): name is string => typeof name === "string")
      : [],
  };
}

/**
 * The five slots a saved comp loads into. Each position takes the pairing stored at it, else
 * (records from before reordering) the pairing of its default slot id. A pairing goes to one
 * position only: after a reorder a pairing's old slot id can name a position another pairing
 * left empty, and taking it twice would field one champion in two lanes.
 */
export function slotsFromLoadout(saved: Pick<SavedLoadoutRecord, "pairings">): SlotRecord[] {
  const taken = new Set<SavedPairing>();
  const byPosition = new Map<number, SavedPairing>();
  for (const pairing of saved.pairings) {
    const position = pairing.positionIndex;
    if (position === undefined || byPosition.has(position)) continue;
    byPosition.set(position, pairing);
    taken.add(pairing);
  }
  return Array.from({ length: SLOT_COUNT }, (_, position) => {
    const slot = emptySlot(position);
    let pairing = byPosition.get(position);
    if (!pairing) {
      pairing = saved.pairings.find((candidate) => !taken.has(candidate) && candidate.slotId === slot.id);
      if (pairing) taken.add(pairing);
    }
    if (!pairing) return slot;
    return {
      ...slot,
      sourceId: pairing.sourceId,
      selectedSkinId: pairing.skinId,
      selectedSkinFormIndex: pairing.skinFormIndex ?? null,
      selectedChromaName: pairing.chromaName ?? null,
      selectedNeedsAcquire: pairing.needsAcquire,
      selectedNeedLabel: pairing.acquisitionLabel ?? null,
    };
  });
}

/** The small line under a saved pairing: what to acquire, else the chroma, else the champion. */
export function savedPairingNote(pairing: SavedPairing): string {
  if (pairing.needsAcquire) return `Within reach: acquire ${pairing.acquisitionLabel || pairing.skinName}`;
  return pairing.chromaName || pairing.championName;
}

/** A saved card's title: "{name} - {time}", or the time alone for an unnamed comp. */
export function savedLoadoutTitle(
  saved: Pick<SavedLoadoutRecord, "name" | "createdAt">,
  locale: string,
): string {
  const time = savedLoadoutTime(saved.createdAt, locale);
  return saved.name ? `${saved.name} - ${time}` : time;
}

function savedLoadoutTime(createdAt: string, locale: string): string {
  const date = new Date(createdAt);
  if (Number.isNaN(date.getTime())) return createdAt;
  const options: Intl.DateTimeFormatOptions = {
    month: "short",
    day: "numeric",
    hour: "numeric",
    minute: "2-digit",
  };
  try {
    return new Intl.DateTimeFormat(locale, options).format(date);
  } catch {
    return new Intl.DateTimeFormat(undefined, options).format(date);
  }
}
