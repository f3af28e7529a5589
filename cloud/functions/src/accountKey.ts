import { createHash } from "node:crypto";

/**
 * The key a Riot account is stored under: the SHA-256 hex of "riot:" and the account identity
 * (the lower-cased puuid, or the decimal summoner id when there is none). The interface forms
 * the same key, so keys sent by clients can be compared with keys we compute ourselves.
 */
export function accountKeyOf(puuid: string | null, summonerId: number): string {
  const identity = puuid ? puuid.toLowerCase() : String(summonerId);
  return createHash("sha256").update(`riot:${identity}`, "utf8").digest("hex");
}

/** The Friend Code of an account key: "DQ-" and its first twelve hex digits, upper case, in fours. */
export function friendCodeOf(accountKey: string): string {
  const head = accountKey.slice(0, 12).toUpperCase();
  return `DQ-${head.slice(0, 4)}-${head.slice(4, 8)}-${head.slice(8, 12)}`;
}

const ACCOUNT_KEY = /^[0-9a-f]{64}$/;
const FRIEND_CODE = /^DQ-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}$/;

export function isAccountKey(value: unknown): value is string {
  return typeof value === "string" && ACCOUNT_KEY.test(value);
}

export function isFriendCode(value: unknown): value is string {
  return typeof value === "string" && FRIEND_CODE.test(value);
}
