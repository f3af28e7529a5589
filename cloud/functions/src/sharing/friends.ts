import { HttpsError } from "firebase-functions/v2/https";
import { Timestamp } from "firebase-admin/firestore";
import { callerUid, requireOwner } from "../access";
import type { CallRequest } from "../contracts";
import { ACCOUNTS, BLOCKS, FRIENDSHIPS, REQUESTS, blockId, db, friendshipId, requestId } from "../db";
import { accountKey, payloadOf, shareRequestId } from "../payload";
import { BLOCKS_PER_ACCOUNT, Counter } from "../rateLimit";
import { checkedCall } from "../requestShape";
import { releasePending } from "./requests";

/*
 * Ending friendships and blocking. Every change touches both sides in one transaction: a
 * friendship is one shared document, and a block also ends the friendship and every pending
 * request between the two accounts.
 */

export const removeFriend = checkedCall<"removeFriend">(
  { currentRiotAccountId: true, friendRiotAccountId: true },
  async (call) => {
    const uid = callerUid(call);
    const payload = payloadOf<CallRequest<"removeFriend">>(call.data);
    const currentKey = accountKey(payload, "currentRiotAccountId");
    const friendKey = accountKey(payload, "friendRiotAccountId");
    await db().runTransaction(async (tx) => {
      const [current, friendship] = await Promise.all([
        tx.get(db().collection(ACCOUNTS).doc(currentKey)),
        tx.get(db().collection(FRIENDSHIPS).doc(friendshipId(currentKey, friendKey))),
      ]);
      requireOwner(current, uid);
      if (!friendship.exists)
        throw new HttpsError("not-found", "You are not Dravolin friends with this Riot account.");
      tx.delete(friendship.ref);
    });
    return { ok: true };
  },
);

/**
 * A block is recorded whether or not the blocked key names an account: answering "no such
 * account" would tell a blocker's victim apart from a stranger, and a key with no account yet may
 * get one later. New blocks are limited per blocking account.
 */
export const blockAccount = checkedCall<"blockAccount">(
  { blockerRiotAccountId: true, blockedRiotAccountId: true, requestId: true },
  async (call) => {
    const uid = callerUid(call);
    const payload = payloadOf<CallRequest<"blockAccount">>(call.data);
    const blockerKey = accountKey(payload, "blockerRiotAccountId");
    const blockedKey = accountKey(payload, "blockedRiotAccountId");
    if (blockerKey === blockedKey)
      throw new HttpsError("invalid-argument", "A Riot account cannot block itself.");
    const requestIds = [requestId(blockerKey, blockedKey), requestId(blockedKey, blockerKey)];
    if (payload.requestId !== undefined && payload.requestId !== null) {
      const id = shareRequestId(payload, "requestId");
      if (!requestIds.includes(id))
        throw new HttpsError("invalid-argument", "requestId does not belong to these Riot accounts.");
    }
    await db().runTransaction(async (tx) => {
      const now = Date.now();
      const [blocker, blocked, friendship, block, forward, reverse] = await Promise.all([
        tx.get(db().collection(ACCOUNTS).doc(blockerKey)),
        tx.get(db().collection(ACCOUNTS).doc(blockedKey)),
        tx.get(db().collection(FRIENDSHIPS).doc(friendshipId(blockerKey, blockedKey))),
        tx.get(db().collection(BLOCKS).doc(blockId(blockerKey, blockedKey))),
        ...requestIds.map((id) => tx.get(db().collection(REQUESTS).doc(id))),
      ]);
      const counter = await Counter.read(tx, BLOCKS_PER_ACCOUNT, blockerKey, now);
      requireOwner(blocker, uid);
      // Blocking twice keeps the first time and costs nothing.
      if (block.exists) return;
      counter.check();
      const time = Timestamp.fromMillis(now);
      if (friendship.exists) tx.delete(friendship.ref);
      // A pending request to the blocked side is counted there; one to the blocker, here.
      for (const [request, target] of [
        [forward!, blocked],
        [reverse!, blocker],
      ] as const) {
        if (request.exists && request.get("status") === "pending") {
          tx.update(request.ref, { status: "blocked", respondedAt: time });
          releasePending(tx, target);
        }
      }
      tx.set(block.ref, {
        blockerRiotAccountId: blockerKey,
        blockedRiotAccountId: blockedKey,
        blockerUid: uid,
        createdAt: time,
      });
      counter.save(tx);
    });
    return { ok: true };
  },
);

export const unblockAccount = checkedCall<"unblockAccount">(
  { blockerRiotAccountId: true, blockedRiotAccountId: true },
  async (call) => {
    const uid = callerUid(call);
    const payload = payloadOf<CallRequest<"unblockAccount">>(call.data);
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
  },
);
