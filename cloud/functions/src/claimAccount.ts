import { HttpsError } from "firebase-functions/v2/https";
import { Timestamp, type DocumentSnapshot } from "firebase-admin/firestore";
import { NO_PUUID, callerUid } from "./access";
import { audit } from "./auditLog";
import { accountKeyOf, friendCodeOf } from "./accountKey";
import type { CallRequest, StoredCollection } from "./contracts";
import { ACCOUNTS, CLAIMS, COLLECTIONS, db } from "./db";
import { trustedIssuers } from "./ownership/issuers";
import { provenSubject } from "./ownership/verifyProof";
import { LIMITS, payloadOf, summoner, text } from "./payload";
import { isoOf } from "./records";
import { SUMMONER_FIELDS, checkedCall } from "./requestShape";
import { shownName } from "./syncCollection";

export const OTHER_ACCOUNT = "The League client's proof is for another Riot account than the one named.";

/** The stored collection as the claiming interface reads it, or null when none was synced yet. */
function collectionRecord(collection: DocumentSnapshot): StoredCollection | null {
  if (!collection.exists) return null;
  return {
    riotDisplayName: collection.get("riotDisplayName") ?? null,
    gameName: collection.get("gameName") ?? null,
    tagLine: collection.get("tagLine") ?? null,
    profileIconId: collection.get("profileIconId") ?? null,
    ownedSkinIds: collection.get("ownedSkinIds") ?? [],
    ownedChromaIdsBySkinId: collection.get("ownedChromaIdsBySkinId") ?? {},
    championMasteryLevels: collection.get("championMasteryLevels") ?? {},
    catalogVersion: collection.get("catalogVersion") ?? null,
    syncedAt: isoOf(collection.get("syncedAt")),
    updatedAt: isoOf(collection.get("updatedAt")),
  };
}

/** When the account was last used by the session that held it before. */
function lastUseOf(account: DocumentSnapshot): string | null {
  return (
    isoOf(account.get("lastUsedAt")) ?? isoOf(account.get("syncedAt")) ?? isoOf(account.get("updatedAt"))
  );
}

/**
 * Makes the caller the owner of the Riot account the League client's token proves (first claim or
 * take-over from another session) and answers the stored collection when there is one. The account
 * key comes from the token's subject alone; the summoner sent only supplies the names shown.
 *
 * When another session held the account, the answer says when it was last used there, so that the
 * owner learns once that the account moved between installations.
 */
export const claimAccount = checkedCall<"claimAccount">(
  { summoner: SUMMONER_FIELDS, ownershipProof: true },
  async (call) => {
    const uid = callerUid(call);
    const payload = payloadOf<CallRequest<"claimAccount">>(call.data);
    const who = summoner(payload);
    const proof = text(payload, "ownershipProof", LIMITS.proof);
    if (who.puuid === null) throw new HttpsError("failed-precondition", NO_PUUID);

    const subject = await provenSubject(proof, trustedIssuers(), uid);
    const key = accountKeyOf(subject, 0);
    if (subject.toLowerCase() !== who.puuid.toLowerCase()) {
      audit("proof-other-account", { uid, accountKey: key });
      throw new HttpsError("permission-denied", OTHER_ACCOUNT);
    }
    const shareId = friendCodeOf(key);
    const displayName = shownName(who);
    const accountRef = db().collection(ACCOUNTS).doc(key);
    const collectionRef = db().collection(COLLECTIONS).doc(key);

    const { takenFrom, ...answer } = await db().runTransaction(async (tx) => {
      const [account, collection] = await Promise.all([tx.get(accountRef), tx.get(collectionRef)]);
      const time = Timestamp.now();
      const previousOwner = account.exists ? account.get("ownerUid") : undefined;
      const takeOver = typeof previousOwner === "string" && previousOwner !== uid;
      const previousUseAt = takeOver ? lastUseOf(account) : null;
      tx.set(
        accountRef,
        {
          ownerUid: uid,
          riotDisplayName: displayName,
          gameName: who.gameName,
          tagLine: who.tagLine,
          profileIconId: who.profileIconId,
          shareId,
          lastUsedAt: time,
          appVersion: payload.appVersion,
          ...(account.exists ? {} : { createdAt: time, pendingIncoming: 0 }),
          ...(takeOver || !account.exists ? { claimedAt: time } : {}),
        },
        { merge: true },
      );
      if (collection.exists && collection.get("ownerUid") !== uid)
        tx.update(collectionRef, { ownerUid: uid });
      // Who held the account before, for operators; no client reads it.
      if (takeOver)
        tx.create(accountRef.collection(CLAIMS).doc(), { fromUid: previousOwner, toUid: uid, at: time });
      return {
        previousUseAt,
        collection: collectionRecord(collection),
        takenFrom: takeOver ? previousOwner : null,
      };
    });
    if (takenFrom !== null) audit("account-taken-over", { uid, fromUid: takenFrom, accountKey: key });

    return { displayName, accountKey: key, shareId, ...answer };
  },
);
