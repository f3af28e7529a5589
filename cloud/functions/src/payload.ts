import { HttpsError } from "firebase-functions/v2/https";
import { isAccountKey, isFriendCode } from "./accountKey";
import type { AppVersioned, SummonerFields } from "./contracts";

/*
 * Readers for what clients send. Everything arrives from outside, so every value is checked for
 * type, range and size before it reaches a query or a document; a bad value is refused as
 * `invalid-argument` naming the field, never coerced.
 */

export const LIMITS = {
  skins: 10_000,
  chromaSkins: 5_000,
  chromasPerSkin: 200,
  chromas: 20_000,
  masteryChampions: 1_000,
  masteryLevel: 100_000,
  /** League friend keys per dashboard load; the interface sends at most this many. */
  leagueFriends: 300,
  id: 2 ** 31 - 1,
  displayName: 100,
  riotIdPart: 64,
  puuid: 100,
  version: 32,
  /** An access token is a JWT of about 1-2 KiB; far longer is not one. */
  proof: 8_192,
} as const;

/** A record's fields as they arrive: named as `T` names them, every value still unchecked. */
export type Unchecked<T> = { readonly [K in keyof T]?: unknown };

/** A call's data: the fields of its request `T` unchecked, the interface version checked. */
export type Payload<T> = Unchecked<T> & AppVersioned;

/** A field a reader takes from a record: one the record's type names. */
type FieldOf<R> = NoInfer<keyof R & string>;

function refuse(message: string): never {
  throw new HttpsError("invalid-argument", message);
}

/**
 * The call's data as an object with the fields of the request `T`, unchecked; checks the
 * interface version every call carries.
 */
export function payloadOf<T extends object>(data: unknown): Payload<T> {
  if (typeof data !== "object" || data === null || Array.isArray(data))
    refuse("The request must be an object.");
  const payload = data as Payload<T>;
  const version: unknown = payload.appVersion;
  if (typeof version !== "string" || version.trim() === "" || version.length > LIMITS.version) {
    refuse("appVersion must be a non-empty text of at most 32 characters.");
  }
  return payload;
}

function isId(value: unknown): value is number {
  return typeof value === "number" && Number.isInteger(value) && value >= 0 && value <= LIMITS.id;
}

const DECIMAL_KEY = /^(0|[1-9]\d{0,9})$/;

function idKey(field: string, key: string): string {
  if (!DECIMAL_KEY.test(key) || Number(key) > LIMITS.id)
    refuse(`${field} keys must be ids in decimal digits.`);
  return key;
}

export function text<R extends object>(payload: R, field: FieldOf<R>, max: number): string {
  const value = payload[field];
  if (typeof value !== "string" || value.length > max)
    refuse(`${field} must be a text of at most ${max} characters.`);
  return value;
}

export function optionalText<R extends object>(payload: R, field: FieldOf<R>, max: number): string | null {
  const value = payload[field];
  if (value === undefined || value === null) return null;
  return text(payload, field, max);
}

export function accountKey<R extends object>(payload: R, field: FieldOf<R>): string {
  const value = payload[field];
  if (!isAccountKey(value)) refuse(`${field} must be an account key (64 lower-case hexadecimal digits).`);
  return value;
}

export function friendCode<R extends object>(payload: R, field: FieldOf<R>): string {
  const value = payload[field];
  if (typeof value !== "string") refuse(`${field} must be a Friend Code.`);
  const code = value.trim().toUpperCase();
  if (!isFriendCode(code)) refuse(`${field} must be a Friend Code like DQ-XXXX-XXXX-XXXX.`);
  return code;
}

export function accountKeyList<R extends object>(payload: R, field: FieldOf<R>, max: number): string[] {
  const value = payload[field] ?? [];
  if (!Array.isArray(value) || value.length > max)
    refuse(`${field} must be a list of at most ${max} account keys.`);
  if (!value.every(isAccountKey)) refuse(`${field} must hold account keys only.`);
  return [...new Set(value as string[])];
}

/** A share request id: the requester's and the target's keys joined by "_". */
export function shareRequestId<R extends object>(payload: R, field: FieldOf<R>): string {
  const value = payload[field];
  if (typeof value !== "string" || !/^[0-9a-f]{64}_[0-9a-f]{64}$/.test(value))
    refuse(`${field} must be a friend request id.`);
  return value;
}

export interface SummonerPayload {
  summonerId: number;
  puuid: string | null;
  displayName: string;
  gameName: string | null;
  tagLine: string | null;
  profileIconId: number | null;
}

export function summoner(payload: Unchecked<{ summoner: SummonerFields }>): SummonerPayload {
  const value = payload.summoner;
  if (typeof value !== "object" || value === null || Array.isArray(value))
    refuse("summoner must be an object.");
  const record = value as Unchecked<SummonerFields>;
  // Summoner ids are 64-bit in the League client (far above the other ids' limit); the ones in
  // use fit a safe integer, which is what a JSON number can carry exactly.
  const summonerId = record.summoner_id;
  if (typeof summonerId !== "number" || !Number.isSafeInteger(summonerId) || summonerId < 0) {
    refuse("summoner.summoner_id must be a whole number.");
  }
  const puuid = optionalText(record, "puuid", LIMITS.puuid);
  const profileIconId = record.profile_icon_id ?? null;
  if (profileIconId !== null && !isId(profileIconId))
    refuse("summoner.profile_icon_id must be a whole number or null.");
  const result: SummonerPayload = {
    summonerId,
    puuid: puuid !== null && puuid !== "" ? puuid : null,
    displayName: text(record, "display_name", LIMITS.displayName).trim(),
    gameName: optionalText(record, "game_name", LIMITS.riotIdPart),
    tagLine: optionalText(record, "tag_line", LIMITS.riotIdPart),
    profileIconId: profileIconId as number | null,
  };
  // An account is named by its puuid, or by its summoner id when it has none; id 0 names nobody.
  if (result.puuid === null && result.summonerId === 0) refuse("summoner needs a puuid or a summoner_id.");
  return result;
}

export function idList<R extends object>(payload: R, field: FieldOf<R>, max: number): number[] {
  const value = payload[field];
  if (!Array.isArray(value) || value.length > max) refuse(`${field} must be a list of at most ${max} ids.`);
  if (!value.every(isId)) refuse(`${field} must hold whole-number ids only.`);
  return [...new Set(value as number[])];
}

function plainObject<R extends object>(payload: R, field: FieldOf<R>): Record<string, unknown> {
  const value = payload[field] ?? {};
  if (typeof value !== "object" || value === null || Array.isArray(value))
    refuse(`${field} must be an object.`);
  return value as Record<string, unknown>;
}

export function chromaMap<R extends object>(payload: R, field: FieldOf<R>): Record<string, number[]> {
  const entries = Object.entries(plainObject(payload, field));
  if (entries.length > LIMITS.chromaSkins) refuse(`${field} may name at most ${LIMITS.chromaSkins} skins.`);
  const result: Record<string, number[]> = {};
  let total = 0;
  for (const [key, list] of entries) {
    if (!Array.isArray(list) || list.length > LIMITS.chromasPerSkin || !list.every(isId)) {
      refuse(`${field} values must be lists of at most ${LIMITS.chromasPerSkin} whole-number ids.`);
    }
    total += list.length;
    if (list.length > 0) result[idKey(field, key)] = [...new Set(list as number[])];
  }
  if (total > LIMITS.chromas) refuse(`${field} may hold at most ${LIMITS.chromas} chromas.`);
  return result;
}

export function masteryMap<R extends object>(payload: R, field: FieldOf<R>): Record<string, number> {
  const entries = Object.entries(plainObject(payload, field));
  if (entries.length > LIMITS.masteryChampions)
    refuse(`${field} may name at most ${LIMITS.masteryChampions} champions.`);
  const result: Record<string, number> = {};
  for (const [key, level] of entries) {
    if (typeof level !== "number" || !Number.isInteger(level) || level < 0 || level > LIMITS.masteryLevel) {
      refuse(`${field} values must be whole numbers from 0 to ${LIMITS.masteryLevel}.`);
    }
    result[idKey(field, key)] = level;
  }
  return result;
}
