import { initializeApp } from "firebase-admin/app";
import { getFirestore, type Firestore } from "firebase-admin/firestore";

let database: Firestore | undefined;

/** The project's Firestore, opened on first use (so loading the code for analysis stays cheap). */
export function db(): Firestore {
  if (!database) {
    initializeApp();
    database = getFirestore();
  }
  return database;
}

/** Collection names; every document is written by these functions only (clients only read). */
export const ACCOUNTS = "riotAccounts";
export const COLLECTIONS = "riotCollections";
export const REQUESTS = "shareRequests";
export const FRIENDSHIPS = "friendships";
export const BLOCKS = "blocks";
export const RATE_LIMITS = "rateLimits";
/** Sub-collection of an account: which session claimed it from which, and when (operators only). */
export const CLAIMS = "claims";

/** A share request between two accounts has one document per direction. */
export function requestId(requesterKey: string, targetKey: string): string {
  return `${requesterKey}_${targetKey}`;
}

/** A friendship is one document for both sides, so the two sides can never disagree. */
export function friendshipId(a: string, b: string): string {
  return a < b ? `${a}_${b}` : `${b}_${a}`;
}

export function blockId(blockerKey: string, blockedKey: string): string {
  return `${blockerKey}_${blockedKey}`;
}
