import type { AccountInUse } from "../persistence/accountRecords";
import type { LocalCollection } from "../persistence/accountState";
import type { ShellSlice } from "../shellState";

/**
 * The Riot account whose state is in use and its collection. They only ever change together
 * with the feature parts of the account's record (see the account lifecycle in app/), so the
 * stored record is always written under its own account's key.
 */
export interface AccountSlice {
  /** "" while no account is in use (first launch, after a sign-out). */
  readonly accountIdentity: string;
  readonly localCollection: LocalCollection | null;
  /** A collection read from the client, or taken from the cloud, becomes the one in use for its account. */
  putCollectionInUse(collection: LocalCollection, identity: string): void;
}

export function accountFields({ identity, state }: AccountInUse<object>) {
  return { accountIdentity: identity, localCollection: state.collection };
}

export const createAccountSlice =
  (stored: AccountInUse<object>): ShellSlice<AccountSlice> =>
  (set) => ({
    ...accountFields(stored),
    putCollectionInUse: (collection, identity) =>
      set({ localCollection: collection, accountIdentity: identity }),
  });

/** A sign-out empties the account state in memory; the stored record stays as it is. */
export const accountReset = () => ({ accountIdentity: "", localCollection: null });
