import { HttpsError, onCall } from "firebase-functions/v2/https";
import { Timestamp, type DocumentSnapshot } from "firebase-admin/firestore";
import { callerUid, displayNameOf, requireOwner } from "../access";
import { ACCOUNTS, BLOCKS, FRIENDSHIPS, REQUESTS, blockId, db, friendshipId, requestId } from "../db";
import { accountKey, friendCode, payloadOf, shareRequestId, type Payload } from "../payload";
import { Counter, REQUESTS_PER_CALLER } from "../rateLimit";

/*
 * Friend requests. A request is one document per direction (`<requester>_<target>`); at most one
 * pending request exists between two accounts, in either direction. Only the target answers a
 * request and only the requester withdraws it; an accepted request becomes one friendship
 * document that both sides read.
 */

/**
 * Said for an unknown Friend Code and for a target that blocked the requester alike, so that a
 * block is never revealed to the blocked side.
 */
export const NO_SUCH_TARGET = "No Dravolin account can receive this friend request.";

async function targetKeyOf(payload: Payload): Promise<string> {
  const byCode = payload.targetShareId !== undefined && payload.targetShareId !== null;
  const byKey = payload.targetRiotAccountId !== undefined && payload.targetRiotAccountId !== null;
  if (byCode === byKey) throw new HttpsError("invalid-argument", "Send either targetShareId or targetRiotAccountId.");
  if (byKey) return accountKey(payload, "targetRiotAccountId");
  const code = friendCode(payload, "targetShareId");
  const matches = await db().collection(ACCOUNTS).where("shareId", "==", code).limit(2).get();
  // Codes are the first 48 bits of a key; two accounts sharing one cannot be told apart.
  if (matches.size !== 1) throw new HttpsError("not-found", NO_SUCH_TARGET);
  return matches.docs[0]!.id;
}

function isPending(request: DocumentSnapshot): boolean {
  return request.exists && request.get("status") === "pending";
}

export const createShareRequest = onCall(async (call) => {
  const uid = callerUid(call);
  const payload = payloadOf(call.data);
  const requesterKey = accountKey(payload, "requesterRiotAccountId");
  const targetKey = await targetKeyOf(payload);
  if (targetKey === requesterKey) {
    throw new HttpsError("invalid-argument", "You cannot send a friend request to your own Riot account.");
  }
  const accounts = db().collection(ACCOUNTS);
  const requests = db().collection(REQUESTS);
  const blocks = db().collection(BLOCKS);

  const id = await db().runTransaction(async (tx) => {
    const now = Date.now();
    const [requester, target, friendship, forward, reverse, blockedByMe, blockedByThem] = await Promise.all([
      tx.get(accounts.doc(requesterKey)),
      tx.get(accounts.doc(targetKey)),
      tx.get(db().collection(FRIENDSHIPS).doc(friendshipId(requesterKey, targetKey))),
      tx.get(requests.doc(requestId(requesterKey, targetKey))),
      tx.get(requests.doc(requestId(targetKey, requesterKey))),
      tx.get(blocks.doc(blockId(requesterKey, targetKey))),
      tx.get(blocks.doc(blockId(targetKey, requesterKey))),
    ]);
    const counter = await Counter.read(tx, REQUESTS_PER_CALLER, uid, now);
    requireOwner(requester, uid);
    if (!target.exists || blockedByThem.exists) throw new HttpsError("not-found", NO_SUCH_TARGET);
    if (blockedByMe.exists) {
      throw new HttpsError("failed-precondition", "Unblock this Riot account before sending it a friend request.");
    }
    if (friendship.exists) throw new HttpsError("already-exists", "You are already Dravolin friends with this Riot account.");
    if (isPending(forward)) throw new HttpsError("already-exists", "There is already a pending friend request for this Riot account.");
    if (isPending(reverse)) {
      throw new HttpsError("already-exists", "That Riot account has already sent you a friend request. Accept it from Incoming Requests.");
    }
    counter.check();
    tx.set(forward.ref, {
      requesterUid: uid,
      requesterRiotAccountId: requesterKey,
      requesterDisplayName: displayNameOf(requester, "Unknown player"),
      targetOwnerUid: target.get("ownerUid"),
      targetRiotAccountId: targetKey,
      targetDisplayName: displayNameOf(target, "Unknown player"),
      status: "pending",
      createdAt: Timestamp.fromMillis(now),
      respondedAt: null,
    });
    counter.save(tx);
    return forward.id;
  });
  return { requestId: id };
});

type Answer = "accepted" | "declined" | "cancelled";

/** Who may give each answer: the target accepts or declines, the requester cancels. */
const ANSWERED_BY: Record<Answer, "targetRiotAccountId" | "requesterRiotAccountId"> = {
  accepted: "targetRiotAccountId",
  declined: "targetRiotAccountId",
  cancelled: "requesterRiotAccountId",
};

function answerRequest(answer: Answer) {
  return onCall(async (call) => {
    const uid = callerUid(call);
    const id = shareRequestId(payloadOf(call.data), "requestId");
    await db().runTransaction(async (tx) => {
      const request = await tx.get(db().collection(REQUESTS).doc(id));
      if (!request.exists) throw new HttpsError("not-found", "This friend request no longer exists.");
      const actorKey = request.get(ANSWERED_BY[answer]) as string;
      const actor = await tx.get(db().collection(ACCOUNTS).doc(actorKey));
      requireOwner(actor, uid);
      const requesterKey = request.get("requesterRiotAccountId") as string;
      const targetKey = request.get("targetRiotAccountId") as string;
      const friendshipRef = db().collection(FRIENDSHIPS).doc(friendshipId(requesterKey, targetKey));
      const friendship = answer === "accepted" ? await tx.get(friendshipRef) : undefined;
      if (!isPending(request)) throw new HttpsError("failed-precondition", "This friend request is no longer pending.");
      const now = Timestamp.now();
      tx.update(request.ref, { status: answer, respondedAt: now });
      if (answer === "accepted" && !friendship?.exists) {
        tx.set(friendshipRef, { members: [requesterKey, targetKey].sort(), since: now, requestId: id });
      }
    });
    return { ok: true };
  });
}

export const acceptShareRequest = answerRequest("accepted");
export const declineShareRequest = answerRequest("declined");
export const cancelShareRequest = answerRequest("cancelled");
