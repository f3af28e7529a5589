import { Timestamp, type DocumentReference, type DocumentSnapshot } from "firebase-admin/firestore";
import { ACCOUNTS, db } from "./db";

/** Times leave the server as ISO-8601 text (or null), the form every client reads. */
export function isoOf(value: unknown): string | null {
  return value instanceof Timestamp ? value.toDate().toISOString() : null;
}

const READ_CHUNK = 300;

/** Reads documents by id in bounded batches; ids without a document are absent from the map. */
export async function readByIds(
  collection: string,
  ids: readonly string[],
): Promise<Map<string, DocumentSnapshot>> {
  const found = new Map<string, DocumentSnapshot>();
  const refs: DocumentReference[] = [...new Set(ids)].map((id) => db().collection(collection).doc(id));
  for (let start = 0; start < refs.length; start += READ_CHUNK) {
    const chunk = refs.slice(start, start + READ_CHUNK);
    if (chunk.length === 0) continue;
    for (const snapshot of await db().getAll(...chunk)) if (snapshot.exists) found.set(snapshot.id, snapshot);
  }
  return found;
}

export function readAccounts(keys: readonly string[]): Promise<Map<string, DocumentSnapshot>> {
  return readByIds(ACCOUNTS, keys);
}

/** Sorts records by a text field, the way people read names. */
export function byName<T>(items: T[], name: (item: T) => string): T[] {
  return items.sort((a, b) => name(a).localeCompare(name(b), "en", { sensitivity: "base" }));
}
