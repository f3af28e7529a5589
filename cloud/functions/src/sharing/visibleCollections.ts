import type { DocumentSnapshot } from "firebase-admin/firestore";
import { callerUid, requireOwner } from "../access";
import type { CallRequest, SharedCollectionRecord } from "../contracts";
import { ACCOUNTS, COLLECTIONS, db } from "../db";
import { accountKey, payloadOf } from "../payload";
import { byName, isoOf, readByIds } from "../records";
import { checkedCall } from "../requestShape";
import { friendKeysOf } from "./dashboard";

/**
 * The most one answer carries, measured as JSON text: 4 MiB, some ten collections at the upload
 * limits and several hundred ordinary ones. Friends are taken in name order until the next one
 * would pass it; `complete` tells whether every friend's collection fitted.
 */
export const VISIBLE_COLLECTIONS_BYTES = 4 * 1024 * 1024;

function sharedRecord(collection: DocumentSnapshot): SharedCollectionRecord {
  const name = collection.get("riotDisplayName");
  return {
    id: `shared:${collection.id}`,
    accountKey: collection.id,
    // Session uids would link a person's accounts; the record keeps the field, empty.
    ownerUid: "",
    displayName: typeof name === "string" && name !== "" ? name : "Shared collection",
    ownedSkinIds: collection.get("ownedSkinIds") ?? [],
    ownedChromaIdsBySkinId: collection.get("ownedChromaIdsBySkinId") ?? {},
    championMasteryLevels: collection.get("championMasteryLevels") ?? {},
    syncedAt: isoOf(collection.get("syncedAt")),
  };
}

/** The collections an account may see: those of its friends, and only while both are friends. */
export const loadVisibleCollections = checkedCall<"loadVisibleCollections">(
  { viewerRiotAccountId: true },
  async (call) => {
    const uid = callerUid(call);
    const viewer = accountKey(
      payloadOf<CallRequest<"loadVisibleCollections">>(call.data),
      "viewerRiotAccountId",
    );
    const account = await db().collection(ACCOUNTS).doc(viewer).get();
    requireOwner(account, uid);
    const friends = await friendKeysOf(viewer);
    const records = byName(
      [...(await readByIds(COLLECTIONS, [...friends.keys()])).values()].map(sharedRecord),
      (shared) => shared.displayName,
    );
    const collections = [];
    let bytes = 0;
    for (const record of records) {
      bytes += Buffer.byteLength(JSON.stringify(record), "utf8");
      if (bytes > VISIBLE_COLLECTIONS_BYTES) break;
      collections.push(record);
    }
    return { collections, complete: collections.length === records.length };
  },
);
