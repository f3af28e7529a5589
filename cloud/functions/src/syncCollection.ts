import { HttpsError } from "firebase-functions/v2/https";
import { Timestamp } from "firebase-admin/firestore";
import { NO_PUUID, callerUid, requireOwner } from "./access";
import { accountKeyOf, friendCodeOf } from "./accountKey";
import type { CallRequest } from "./contracts";
import { ACCOUNTS, COLLECTIONS, db } from "./db";
import {
  LIMITS,
  chromaMap,
  idList,
  masteryMap,
  payloadOf,
  summoner,
  text,
  type SummonerPayload,
} from "./payload";
import { Counter, SYNC_PER_ACCOUNT, SYNC_PER_CALLER } from "./rateLimit";
import { SUMMONER_FIELDS, checkedCall } from "./requestShape";

/** The name others see: the client's display name, else the Riot ID, else a neutral word. */
export function shownName(summoner: SummonerPayload): string {
  if (summoner.displayName !== "") return summoner.displayName;
  if (summoner.gameName)
    return summoner.tagLine ? `${summoner.gameName}#${summoner.tagLine}` : summoner.gameName;
  return "Riot account";
}

/**
 * Stores a freshly read collection for an account the caller owns. Ownership comes only from
 * claimAccount (the League client's proof); an account the caller has not claimed is refused with
 * the one "claim needed" answer, whether it exists or not.
 */
export const syncCollection = checkedCall<"syncCollection">(
  {
    summoner: SUMMONER_FIELDS,
    ownedSkinIds: true,
    ownedChromaIdsBySkinId: true,
    championMasteryLevels: true,
    catalogVersion: true,
  },
  async (call) => {
    const uid = callerUid(call);
    const payload = payloadOf<CallRequest<"syncCollection">>(call.data);
    const who = summoner(payload);
    const ownedSkinIds = idList(payload, "ownedSkinIds", LIMITS.skins);
    const ownedChromaIdsBySkinId = chromaMap(payload, "ownedChromaIdsBySkinId");
    const championMasteryLevels = masteryMap(payload, "championMasteryLevels");
    const catalogVersion = text(payload, "catalogVersion", LIMITS.version);
    const appVersion = payload.appVersion;
    if (who.puuid === null) throw new HttpsError("failed-precondition", NO_PUUID);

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
      requireOwner(account, uid);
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
        { ...display, shareId, updatedAt: time, syncedAt: time, lastUsedAt: time, appVersion },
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
      for (const counter of counters) counter.save(tx);
      return time;
    });

    return { displayName, accountKey: key, shareId, syncedAt: syncedAt.toDate().toISOString() };
  },
);
