import { accountIdentity } from "./accountIdentity";
import {
  emptyAccountState,
  normaliseAccountState,
  type AccountRecordCodec,
  type RiotAccountState,
} from "./accountState";
import { STORAGE_KEYS, accountStateKey } from "./keys";
import { readStored, writeStored } from "./storage";

/** The state in use together with the account it belongs to ("" for none). */
export interface AccountInUse<Part extends object> {
  readonly identity: string;
  readonly state: RiotAccountState<Part>;
}

const ABSENT = Symbol("absent");

/**
 * The record the interface kept before records were stored per account. It is never written
 * again; it keeps seeding the account it belongs to until that account has a record of its own.
 */
export function readLegacySeed<Part extends object>(codec: AccountRecordCodec<Part>): RiotAccountState<Part> {
  return normaliseAccountState(
    {
      collection: readStored(STORAGE_KEYS.legacyCollection, null),
      slots: readStored(STORAGE_KEYS.legacyLoadout, undefined),
      savedLoadouts: readStored(STORAGE_KEYS.legacySavedLoadouts, []),
    },
    codec,
  );
}

function readAccountRecord<Part extends object>(
  identity: string,
  codec: AccountRecordCodec<Part>,
): RiotAccountState<Part> | undefined {
  const stored = readStored(accountStateKey(identity), ABSENT);
  return stored === ABSENT ? undefined : normaliseAccountState(stored, codec);
}

/**
 * The account state to start with: the legacy seed, unless its account has a record of its
 * own, which is newer by construction and wins.
 */
export function loadStartupAccount<Part extends object>(codec: AccountRecordCodec<Part>): AccountInUse<Part> {
  const seed = readLegacySeed(codec);
  const seedIdentity = accountIdentity(seed.collection);
  const state = (seedIdentity !== "" ? readAccountRecord(seedIdentity, codec) : undefined) ?? seed;
  return { identity: accountIdentity(state.collection), state };
}

/**
 * The stored state of the account the interface switches to. The legacy seed stands in only
 * for its own account; any other account without a record starts empty.
 */
export function loadAccountForSwitch<Part extends object>(
  identity: string,
  codec: AccountRecordCodec<Part>,
): AccountInUse<Part> {
  const seed = readLegacySeed(codec);
  const fallback =
    identity !== "" && accountIdentity(seed.collection) === identity ? seed : emptyAccountState(codec);
  const state = (identity !== "" ? readAccountRecord(identity, codec) : undefined) ?? fallback;
  return { identity, state };
}

/** One stored record and the account it belongs to. */
export type AccountSnapshot<Part extends object> = RiotAccountState<Part> & { readonly identity: string };

/**
 * Where and what to store for the account in use, or null when nothing may be written: with no
 * account (after a sign-out, so a reset never erases a record), or when the collection in hand
 * names another account than the one whose key would be written.
 */
export function accountRecordToWrite<Part extends object>(
  snapshot: AccountSnapshot<Part>,
): { readonly key: string; readonly record: RiotAccountState<Part> } | null {
  if (snapshot.identity === "") return null;
  const owner = accountIdentity(snapshot.collection);
  if (owner !== "" && owner !== snapshot.identity) return null;
  const { identity, ...record } = snapshot;
  return { key: accountStateKey(identity), record: record as RiotAccountState<Part> };
}

/** Stores the account's record when the write rule allows it; true when something was stored. */
export function writeAccountRecord<Part extends object>(snapshot: AccountSnapshot<Part>): boolean {
  const target = accountRecordToWrite(snapshot);
  return target !== null && writeStored(target.key, target.record);
}
