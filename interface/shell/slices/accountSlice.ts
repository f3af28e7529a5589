import { emptySlots, type SlotRecord } from "../../builder/slots";
import { loadAccountForSwitch, type AccountInUse } from "../persistence/accountRecords";
import type { LocalCollection, SavedLoadout } from "../persistence/accountState";
import type { AppSlice } from "../store";

/**
 * The Riot account whose state is in use and that state. The four fields only ever change
 * together with the identity they belong to, so the stored record is always written under its
 * own account's key.
 */
export interface AccountSlice {
  /** "" while no account is in use (first launch, after a sign-out). */
  readonly accountIdentity: string;
  readonly localCollection: LocalCollection | null;
  readonly slots: readonly SlotRecord[];
  readonly savedLoadouts: readonly SavedLoadout[];
  /**
   * Puts another account's stored state in use in one step (its record, or the legacy seed when
   * that belongs to it, or an empty state). The skin picker closes with the old slots.
   */
  switchAccount(identity: string): void;
}

export function accountFields({ identity, state }: AccountInUse) {
  return {
    accountIdentity: identity,
    localCollection: state.collection,
    slots: state.slots,
    savedLoadouts: state.savedLoadouts,
  };
}

export const createAccountSlice =
  (stored: AccountInUse): AppSlice<AccountSlice> =>
  (set) => ({
    ...accountFields(stored),
    switchAccount: (identity) => set({ ...accountFields(loadAccountForSwitch(identity)), pickerSlotId: null }),
  });

/** A sign-out empties the account state in memory; the stored record stays as it is. */
export const accountReset = () => ({
  accountIdentity: "",
  localCollection: null,
  slots: emptySlots(),
  savedLoadouts: [],
});
