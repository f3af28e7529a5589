import { accountIdentity } from "./accountIdentity";
import { emptyAccountState, normaliseAccountState, type RiotAccountState } from "./accountState";
import { STORAGE_KEYS, accountStateKey } from "./keys";
import { readStored, writeStored } from "./storage";

/** The state in use together with the account it belongs to ("" for none). */
export interface AccountInUse {
  readonly identity: string;
  readonly state: RiotAccountState;
}

const ABSENT = Symbol("absent");

/**
 * The record the interface kept before records were stored per account. It is never written
 * again; it keeps seeding the account it belongs to until that account has a record of its own.
 */
export function readLegacySeed(): RiotAccountState {
  return normaliseAccountState({
    collection: readStored(STORAGE_KEYS.legacyCollection, null),
    slots: readStored(STORAGE_KEYS.legacyLoadout, undefined),
    savedLoadouts: readStored(STORAGE_KEYS.legacySavedLoadouts, []),
  });
}

function readAccountRecord(identity: string): RiotAccountState | undefined {
  const stored = readStored(accountStateKey(identity), ABSENT);
  return stored === ABSENT ? undefined : normaliseAccountState(stored);
}

/**
 * The account state to start with: the legacy seed, unless its account has a record of its
 * own, which is newer by construction and wins.
 */
export function loadStartupAccount(): AccountInUse {
  const seed = readLegacySeed();
  const seedIdentity = accountIdentity(seed.collection);
  const state = (seedIdentity !== "" ? readAccountRecord(seedIdentity) : undefined) ?? seed;
  return { identity: accountIdentity(state.collection), state };
}

/**
 * The stored state of the account the interface switches to. The legacy seed stands in only
 * for its own account; any other account without a record starts empty.
 */
export function loadAccountForSwitch(identity: string): AccountInUse {
  const seed = readLegacySeed();
  const fallback = identity !== "" && accountIdentity(seed.collection) === identity ? seed : emptyAccountState();
  const state = (identity !== "" ? readAccountRecord(identity) : undefined) ?? fallback;
  return { identity, state };
}

/** The account fields of the interface state that make up one stored record. */
export interface AccountSnapshot extends RiotAccountState {
  readonly identity: string;
}

/**
 * Where and what to store for the account in use, or null when nothing may be written: with no
 * account (after a sign-out, so a reset never erases a record), or when the collection in hand
 * names another account than the one whose key would be written.
 */
export function accountRecordToWrite(
  snapshot: AccountSnapshot,
): { readonly key: string; readonly record: RiotAccountState } | null {
  if (snapshot.identity === "") return null;
  const owner = accountIdentity(snapshot.collection);
  if (owner !== "" && owner !== snapshot.identity) return null;
  return {
    key: accountStateKey(snapshot.identity),
    record: { collection: snapshot.collection, slots: snapshot.slots, savedLoadouts: snapshot.savedLoadouts },
  };
}

/** Stores the account's record when the write rule allows it; true when something was stored. */
export function writeAccountRecord(snapshot: AccountSnapshot): boolean {
  const target = accountRecordToWrite(snapshot);
  return target !== null && writeStored(target.key, target.record);
}
