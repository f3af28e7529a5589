import { HttpsError, type CallableRequest } from "firebase-functions/v2/https";
import type { DocumentSnapshot, Transaction } from "firebase-admin/firestore";
import { ACCOUNTS, db } from "./db";

/** The signed-in caller's uid; every callable needs one. */
export function callerUid(request: CallableRequest): string {
  const uid = request.auth?.uid;
  if (!uid) throw new HttpsError("unauthenticated", "Sign in to Dravolin before calling the cloud.");
  return uid;
}

export const NOT_YOURS = "This Riot account is connected to another Dravolin session.";

/** Refuses unless the account document exists and the caller owns it. */
export function requireOwner(account: DocumentSnapshot, uid: string): void {
  if (!account.exists || account.get("ownerUid") !== uid) throw new HttpsError("permission-denied", NOT_YOURS);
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
