/*
 * The web view's per-origin key-value storage, holding JSON text under every key. Reads never
 * throw: a missing, empty or unreadable value gives the caller's default, and an unparsable one
 * is removed so it cannot fail again on the next launch. A refused write is logged and
 * otherwise ignored; the caller keeps using its in-memory value.
 */

function storage(): Storage {
  // Reaching localStorage itself throws where storage is disabled; callers treat that like
  // any other storage failure.
  return globalThis.localStorage;
}

/** The parsed JSON value under the key, or the default when there is none or it is broken. */
export function readStored(key: string, fallback: unknown): unknown {
  let text: string | null;
  try {
    text = storage().getItem(key);
  } catch {
    return fallback;
  }
  if (text === null || text === "") return fallback;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    removeStored(key);
    return fallback;
  }
}

/** Stores the value's JSON text; false (after one console warning) when storage refused it. */
export function writeStored(key: string, value: unknown): boolean {
  try {
    storage().setItem(key, JSON.stringify(value));
    return true;
  } catch (error) {
    console.warn(`Dravolin could not persist ${key}.`, error);
    return false;
  }
}

/** Removes the key; a failure leaves it as it was. */
export function removeStored(key: string): void {
  try {
    storage().removeItem(key);
  } catch {
    // Nothing useful to do: the value stays and is read (and judged) again next time.
  }
}
