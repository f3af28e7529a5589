import { onCall } from "firebase-functions/v2/https";
import type { DocumentSnapshot } from "firebase-admin/firestore";
import { callerUid, requireOwner } from "../access";
import { ACCOUNTS, COLLECTIONS, db } from "../db";
import { accountKey, payloadOf } from "../payload";
import { byName, isoOf, readByIds } from "../records";
import { friendKeysOf } from "./dashboard";

function sharedRecord(collection: DocumentSnapshot) {
  const name = collection.get("riotDisplayName");
  return {
    id: `shared:${collection.id}`,
    accountKey: collection.id,
    ownerUid: collection.get("ownerUid") ?? null,
    displayName: typeof name === "string" && name !== "" ? name : "Shared collection",
    ownedSkinIds: collection.get("ownedSkinIds") ?? [],
    ownedChromaIdsBySkinId: collection.get("ownedChromaIdsBySkinId") ?? {},
    championMasteryLevels: collection.get("championMasteryLevels") ?? {},
    syncedAt: isoOf(collection.get("syncedAt")),
  };
}

/** The collections an account may see: those of its friends, and only while both are friends. */
export const loadVisibleCollections = onCall(async (call) => {
  const uid = callerUid(call);
  const viewer = accountKey(payloadOf(call.data), "viewerRiotAccountId");
  const account = await db().collection(ACCOUNTS).doc(viewer).get();
  if (!account.exists) return { collections: [] };
  requireOwner(account, uid);
  const friends = await friendKeysOf(viewer);
  const collections = await readByIds(COLLECTIONS, [...friends.keys()]);
  return { collections: byName([...collections.values()].map(sharedRecord), (shared) => shared.displayName) };
});
