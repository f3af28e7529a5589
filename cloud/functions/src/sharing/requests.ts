import { HttpsError } from "firebase-functions/v2/https";
import { Timestamp, type DocumentSnapshot, type Transaction } from "firebase-admin/firestore";
import { createHash } from "node:crypto";
import { callerUid, displayNameOf, requireOwner } from "../access";
import { audit } from "../auditLog";
import type { CallRequest } from "../contracts";
import { ACCOUNTS, BLOCKS, FRIENDSHIPS, REQUESTS, blockId, db, friendshipId, requestId } from "../db";
import { accountKey, friendCode, payloadOf, shareRequestId, type Payload } from "../payload";
import { Counter, REQUESTS_PER_ACCOUNT } from "../rateLimit";
import { checkedCall } from "../requestShape";

/*
 * Friend requests. A request is one document per direction (`<requester>_<target>`); at most one
 * pending request exists between two accounts, in either direction. Only the target answers a
 * request and only the requester withdraws it; an accepted request becomes one friendship
 * document that both sides read.
 */

/**
 * Said for an unknown Friend Code or key and for a target that blocked the requester alike, so
 * that a block is never revealed to the blocked side.
 */
export const NO_SUCH_TARGET = "No Dravolin account can receive this friend request.";

/** The most pending requests an account can hold: as many as its dashboard lists. */
export const PENDING_PER_TARGET = 200;
export const TARGET_FULL = "This Riot account has too many pending friend requests. Try again later.";

/**
 * The key a request goes to. A Friend Code that names no single account becomes a key derived
 * from it, which names no account either: the request then runs the same transaction as one to
 * a blocker and is refused at the same point, so the two cannot be told apart by their timing.
 */
async function targetKeyOf(payload: Payload<CallRequest<"createShareRequest">>): Promise<string> {
  const byCode = payload.targetShareId !== undefined && payload.targetShareId !== null;
  const byKey = payload.targetRiotAccountId !== undefined && payload.targetRiotAccountId !== null;
  if (byCode === byKey)
    throw new HttpsError("invalid-argument", "Send either targetShareId or targetRiotAccountId.");
  if (byKey) return accountKey(payload, "targetRiotAccountId");
  const code = friendCode(payload, "targetShareId");
  const matches = await db().collection(ACCOUNTS).where("shareId", "==", code).limit(2).get();
  // Codes are the first 48 bits of a key; two accounts sharing one cannot be told apart.
  if (matches.size === 1) return matches.docs[0]!.id;
  return createHash("sha256").update(`no-account:${code}`, "utf8").digest("hex");
}

function isPending(request: DocumentSnapshot): boolean {
  return request.exists && request.get("status") === "pending";
}

function pendingOf(account: DocumentSnapshot): number {
  const count = account.get("pendingIncoming");
  return typeof count === "number" && count > 0 ? count : 0;
}

/** Records that a pending request to `target` ended (answered, withdrawn or blocked). */
export function releasePending(tx: Transaction, target: DocumentSnapshot): void {
  if (target.exists) tx.update(target.ref, { pendingIncoming: Math.max(0, pendingOf(target) - 1) });
}

export const createShareRequest = checkedCall<"createShareRequest">(
  { requesterRiotAccountId: true, targetShareId: true, targetRiotAccountId: true },
  async (call) => {
    const uid = callerUid(call);
    const payload = payloadOf<CallRequest<"createShareRequest">>(call.data);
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
      const [requester, target, friendship, forward, reverse, blockedByMe, blockedByThem] = await Promise.all(
        [
          tx.get(accounts.doc(requesterKey)),
          tx.get(accounts.doc(targetKey)),
          tx.get(db().collection(FRIENDSHIPS).doc(friendshipId(requesterKey, targetKey))),
          tx.get(requests.doc(requestId(requesterKey, targetKey))),
          tx.get(requests.doc(requestId(targetKey, requesterKey))),
          tx.get(blocks.doc(blockId(requesterKey, targetKey))),
          tx.get(blocks.doc(blockId(targetKey, requesterKey))),
        ],
      );
      const counter = await Counter.read(tx, REQUESTS_PER_ACCOUNT, requesterKey, now);
      requireOwner(requester, uid);
      // Unknown targets and blocks first: nothing after this may tell the blocked side anything.
      if (!target.exists || blockedByThem.exists) throw new HttpsError("not-found", NO_SUCH_TARGET);
      if (blockedByMe.exists) {
        throw new HttpsError(
          "failed-precondition",
          "Unblock this Riot account before sending it a friend request.",
        );
      }
      if (friendship.exists)
        throw new HttpsError("already-exists", "You are already Dravolin friends with this Riot account.");
      if (isPending(forward))
        throw new HttpsError(
          "already-exists",
          "There is already a pending friend request for this Riot account.",
        );
      if (isPending(reverse)) {
        throw new HttpsError(
          "already-exists",
          "That Riot account has already sent you a friend request. Accept it from Incoming Requests.",
        );
      }
      if (pendingOf(target) >= PENDING_PER_TARGET) {
        audit("pending-requests-full", { uid, accountKey: requesterKey, targetKey });
        throw new HttpsError("resource-exhausted", TARGET_FULL);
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
      tx.update(target.ref, { pendingIncoming: pendingOf(target) + 1 });
      counter.save(tx);
      return forward.id;
    });
    return { requestId: id };
  },
);

type Answer = "accepted" | "declined" | "cancelled";
type AnswerCall = "acceptShareRequest" | "declineShareRequest" | "cancelShareRequest";

function answerRequest(answer: Answer) {
  return checkedCall<AnswerCall>({ requestId: true }, async (call) => {
    const uid = callerUid(call);
    const id = shareRequestId(payloadOf<CallRequest<AnswerCall>>(call.data), "requestId");
    // The id names both sides. Who may give this answer is decided from the id alone, before the
    // request is read: for anyone else the answer is the same whether or not such a request exists.
    const [requesterKey, targetKey] = id.split("_") as [string, string];
    const actorKey = answer === "cancelled" ? requesterKey : targetKey;
    await db().runTransaction(async (tx) => {
      const [actor, request, target] = await Promise.all([
        tx.get(db().collection(ACCOUNTS).doc(actorKey)),
        tx.get(db().collection(REQUESTS).doc(id)),
        tx.get(db().collection(ACCOUNTS).doc(targetKey)),
      ]);
      requireOwner(actor, uid);
      if (!request.exists) throw new HttpsError("not-found", "This friend request no longer exists.");
      const friendshipRef = db().collection(FRIENDSHIPS).doc(friendshipId(requesterKey, targetKey));
      const friendship = answer === "accepted" ? await tx.get(friendshipRef) : undefined;
      if (!isPending(request))
        throw new HttpsError("failed-precondition", "This friend request is no longer pending.");
      const now = Timestamp.now();
      tx.update(request.ref, { status: answer, respondedAt: now });
      releasePending(tx, target);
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
