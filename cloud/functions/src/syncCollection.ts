import { onCall } from "firebase-functions/v2/https";
import { FieldValue, Timestamp } from "firebase-admin/firestore";
import { callerUid } from "./access";
import { accountKeyOf, friendCodeOf } from "./accountKey";
import { ACCOUNTS, CLAIMS, COLLECTIONS, db } from "./db";
import { LIMITS, chromaMap, idList, masteryMap, payloadOf, summoner, text, type SummonerPayload } from "./payload";
import { CLAIMS_PER_ACCOUNT, CLAIMS_PER_CALLER, Counter, SYNC_PER_ACCOUNT, SYNC_PER_CALLER } from "./rateLimit";

/** The name others see: the client's display name, else the Riot ID, else a neutral word. */
export function shownName(summoner: SummonerPayload): string {
  if (summoner.displayName !== "") return summoner.displayName;
  if (summoner.gameName) return summoner.tagLine ? `${summoner.gameName}#${summoner.tagLine}` : summoner.gameName;
  return "Riot account";
}

/**
 * Stores a freshly read collection for the caller and makes the caller the account's owner.
 *
 * The account key is computed here from the summoner sent, never taken from the client. An
 * account owned by another session is taken over (the interface depends on this when its
 * anonymous user changed, e.g. on a new machine), but only a few times a day per account and per
 * caller, and every take-over is recorded under the account's claims.
 */
export const syncCollection = onCall(async (request) => {
  const uid = callerUid(request);
  const payload = payloadOf(request.data);
  const who = summoner(payload);
  const ownedSkinIds = idList(payload, "ownedSkinIds", LIMITS.skins);
  const ownedChromaIdsBySkinId = chromaMap(payload, "ownedChromaIdsBySkinId");
  const championMasteryLevels = masteryMap(payload, "championMasteryLevels");
  const catalogVersion = text(payload, "catalogVersion", LIMITS.version);
  const appVersion = payload.appVersion as string;

  const key = accountKeyOf(who.puuid, who.summonerId);
  const shareId = friendCodeOf(key);
  const displayName = shownName(who);
  const accountRef = db().collection(ACCOUNTS).doc(key);
  const collectionRef = db().collection(COLLECTIONS).doc(key);

  const syncedAt = await db().runTransaction(async (tx) => {
    const now = Date.now();
    const account = await tx.get(accountRef);
    const counters = [
      await Counter.read(tx, SYNC_PER_CALLER, uid, now),
      await Counter.read(tx, SYNC_PER_ACCOUNT, key, now),
    ];
    const previousOwner = account.exists ? account.get("ownerUid") : undefined;
    const claim = typeof previousOwner === "string" && previousOwner !== uid;
    if (claim) {
      counters.push(await Counter.read(tx, CLAIMS_PER_CALLER, uid, now), await Counter.read(tx, CLAIMS_PER_ACCOUNT, key, now));
    }
    for (const counter of counters) counter.check();

    const time = Timestamp.fromMillis(now);
    const display = {
      riotDisplayName: displayName,
      gameName: who.gameName,
      tagLine: who.tagLine,
      profileIconId: who.profileIconId,
    };
    tx.set(
      accountRef,
      {
        ownerUid: uid,
        ...display,
        shareId,
        updatedAt: time,
        syncedAt: time,
        appVersion,
        ...(account.exists ? {} : { createdAt: time }),
        ...(claim ? { claimedAt: time, claimCount: FieldValue.increment(1) } : {}),
      },
      { merge: true },
    );
    tx.set(collectionRef, {
      ownerUid: uid,
      accountKey: key,
      ...display,
      ownedSkinIds,
      ownedChromaIdsBySkinId,
      championMasteryLevels,
      catalogVersion,
      appVersion,
      syncedAt: time,
      updatedAt: time,
    });
    if (claim) tx.create(accountRef.collection(CLAIMS).doc(), { fromUid: previousOwner, toUid: uid, at: time, appVersion });
    for (const counter of counters) counter.save(tx);
    return time;
  });

  return { displayName, accountKey: key, shareId, syncedAt: syncedAt.toDate().toISOString() };
});
