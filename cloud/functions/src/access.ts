import { HttpsError, type CallableRequest } from "firebase-functions/v2/https";
import type { DocumentSnapshot, Transaction } from "firebase-admin/firestore";
import { audit } from "./auditLog";
import { ACCOUNTS, db } from "./db";

/** The signed-in caller's uid; every callable needs one. */
export function callerUid(call: CallableRequest): string {
  const uid = call.auth?.uid;
  if (!uid) throw new HttpsError("unauthenticated", "Sign in to Dravolin before calling the cloud.");
  return uid;
}

/**
 * The one refusal for acting on an account the caller has not claimed: the same for an account
 * that does not exist and for one another session holds, so that it says nothing about the
 * account. The interface answers it by claiming the account with the League client's proof once
 * and trying again.
 */
export const CLAIM_NEEDED = "Claim this Riot account with the League client before using it in Dravolin.";

export function claimNeeded(): HttpsError {
  return new HttpsError("permission-denied", CLAIM_NEEDED);
}

/** Refuses unless the account document exists and the caller owns it. */
export function requireOwner(account: DocumentSnapshot, uid: string): void {
  if (account.exists && account.get("ownerUid") === uid) return;
  // The caller hears the same refusal either way; operators can tell the two apart.
  audit(account.exists ? "owner-other-session" : "owner-missing", { uid, accountKey: account.id });
  throw claimNeeded();
}

/** Reads an account the caller must own, inside a transaction when one is given. */
export async function ownedAccount(uid: string, key: string, tx?: Transaction): Promise<DocumentSnapshot> {
  const ref = db().collection(ACCOUNTS).doc(key);
  const account = tx ? await tx.get(ref) : await ref.get();
  requireOwner(account, uid);
  return account;
}

/** The name an account shows to others. */
export function displayNameOf(account: DocumentSnapshot | undefined, fallback: string): string {
  const name = account?.get("riotDisplayName");
  return typeof name === "string" && name !== "" ? name : fallback;
}

/**
 * Accounts without a puuid (only a summoner id) cannot be proven by the League client, so they
 * cannot be claimed and nothing is stored for them.
 */
export const NO_PUUID =
  "This Riot account has no puuid, so the League client cannot prove it is yours; its collection stays on this computer.";
