import { HttpsError, onCall } from "firebase-functions/v2/https";
import { Timestamp } from "firebase-admin/firestore";
import { callerUid, requireOwner } from "../access";
import { ACCOUNTS, BLOCKS, FRIENDSHIPS, REQUESTS, blockId, db, friendshipId, requestId } from "../db";
import { accountKey, payloadOf, shareRequestId } from "../payload";

/*
 * Ending friendships and blocking. Every change touches both sides in one transaction: a
 * friendship is one shared document, and a block also ends the friendship and every pending
 * request between the two accounts.
 */

export const removeFriend = onCall(async (call) => {
  const uid = callerUid(call);
  const payload = payloadOf(call.data);
  const currentKey = accountKey(payload, "currentRiotAccountId");
  const friendKey = accountKey(payload, "friendRiotAccountId");
  await db().runTransaction(async (tx) => {
    const [current, friendship] = await Promise.all([
      tx.get(db().collection(ACCOUNTS).doc(currentKey)),
      tx.get(db().collection(FRIENDSHIPS).doc(friendshipId(currentKey, friendKey))),
    ]);
    requireOwner(current, uid);
    if (!friendship.exists) throw new HttpsError("not-found", "You are not Dravolin friends with this Riot account.");
    tx.delete(friendship.ref);
  });
  return { ok: true };
});

export const blockAccount = onCall(async (call) => {
  const uid = callerUid(call);
  const payload = payloadOf(call.data);
  const blockerKey = accountKey(payload, "blockerRiotAccountId");
  const blockedKey = accountKey(payload, "blockedRiotAccountId");
  if (blockerKey === blockedKey) throw new HttpsError("invalid-argument", "A Riot account cannot block itself.");
  const requestIds = [requestId(blockerKey, blockedKey), requestId(blockedKey, blockerKey)];
  if (payload.requestId !== undefined && payload.requestId !== null) {
    const id = shareRequestId(payload, "requestId");
    if (!requestIds.includes(id)) throw new HttpsError("invalid-argument", "requestId does not belong to these Riot accounts.");
  }
  await db().runTransaction(async (tx) => {
    const [blocker, blocked, friendship, block, ...requests] = await Promise.all([
      tx.get(db().collection(ACCOUNTS).doc(blockerKey)),
      tx.get(db().collection(ACCOUNTS).doc(blockedKey)),
      tx.get(db().collection(FRIENDSHIPS).doc(friendshipId(blockerKey, blockedKey))),
      tx.get(db().collection(BLOCKS).doc(blockId(blockerKey, blockedKey))),
      ...requestIds.map((id) => tx.get(db().collection(REQUESTS).doc(id))),
    ]);
    requireOwner(blocker, uid);
    if (!blocked.exists) throw new HttpsError("not-found", "No Dravolin account is registered for this Riot account.");
    const now = Timestamp.now();
    if (friendship.exists) tx.delete(friendship.ref);
    for (const request of requests) {
      if (request.exists && request.get("status") === "pending") tx.update(request.ref, { status: "blocked", respondedAt: now });
    }
    // Blocking twice keeps the first time.
    if (!block.exists) {
      tx.set(block.ref, { blockerRiotAccountId: blockerKey, blockedRiotAccountId: blockedKey, blockerUid: uid, createdAt: now });
    }
  });
  return { ok: true };
});

export const unblockAccount = onCall(async (call) => {
  const uid = callerUid(call);
  const payload = payloadOf(call.data);
  const blockerKey = accountKey(payload, "blockerRiotAccountId");
  const blockedKey = accountKey(payload, "blockedRiotAccountId");
  await db().runTransaction(async (tx) => {
    const [blocker, block] = await Promise.all([
      tx.get(db().collection(ACCOUNTS).doc(blockerKey)),
      tx.get(db().collection(BLOCKS).doc(blockId(blockerKey, blockedKey))),
    ]);
    requireOwner(blocker, uid);
    if (!block.exists) throw new HttpsError("not-found", "This Riot account is not blocked.");
    tx.delete(block.ref);
  });
  return { ok: true };
});
