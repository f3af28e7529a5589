import { STORAGE_KEYS } from "./keys";
import { readStored, writeStored } from "./storage";

/** When the last collection read started, in ms since the epoch; 0 when never. */
export function readSyncAttempt(): number {
  const value = readStored(STORAGE_KEYS.collectionSyncAttempt, 0);
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
}

export function writeSyncAttempt(at: number): boolean {
  return writeStored(STORAGE_KEYS.collectionSyncAttempt, at);
}
