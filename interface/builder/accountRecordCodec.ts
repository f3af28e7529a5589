import type { AccountRecordCodec } from "../shell/persistence/accountState";
import { type SlotRecord, emptySlots } from "./model/slotRecord";
import { slotsFromStored } from "./model/storedSlots";

/** A saved comp as stored. Stored lists are kept element for element; the saved view decides what it can show. */
export type SavedLoadout = unknown;

/** The builder's part of an account's stored record. */
export interface BuilderRecord {
  /** Exactly five, in lane order. */
  readonly slots: readonly SlotRecord[];
  /** Newest first. */
  readonly savedLoadouts: readonly SavedLoadout[];
}

export const builderRecordCodec: AccountRecordCodec<BuilderRecord> = {
  empty: () => ({ slots: emptySlots(), savedLoadouts: [] }),
  decode: (fields) => ({
    slots: slotsFromStored(fields.slots),
    savedLoadouts: Array.isArray(fields.savedLoadouts) ? fields.savedLoadouts : [],
  }),
};
