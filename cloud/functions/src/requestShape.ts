import type { Response } from "express";
import { HttpsError, onCall, type CallableRequest, type Request } from "firebase-functions/v2/https";
import type { CallRequest, CallResponse, CallableName, SummonerFields } from "./contracts";

/*
 * Checks on the raw request body, made before the callable's own decoding is trusted and before
 * any document is read. firebase-functions decodes the body by assigning keys one by one, so a
 * "__proto__" key silently becomes the object's prototype and vanishes from the data; deep
 * nesting and lone surrogates made the decoder or Firestore fail with `internal`. Here every such
 * body is refused as `invalid-argument`, naming what is wrong.
 */

/** The deepest a valid body goes: {"data": {"ownedChromaIdsBySkinId": {"1": [2]}}} is 4 levels. */
export const MAX_DEPTH = 6;
const FORBIDDEN_KEYS = new Set(["__proto__", "constructor", "prototype"]);

/**
 * The fields a callable takes, as its request type `T` names them: each `true`, or for a nested
 * record the fields it may hold. The type asks for every field of the request and no other, so
 * the check and the callable's contract cannot drift apart.
 */
export type RequestShape<T> = { readonly [K in keyof T]-?: true | readonly string[] };

function refuse(message: string): never {
  throw new HttpsError("invalid-argument", message);
}

/** The deepest nesting of arrays and objects in JSON text, counted without parsing it. */
export function nestingDepth(text: string): number {
  let depth = 0;
  let deepest = 0;
  let inString = false;
  for (let i = 0; i < text.length; i += 1) {
    const c = text.charCodeAt(i);
    if (inString) {
      if (c === 0x5c)
        i += 1; // a backslash escapes the next character
      else if (c === 0x22) inString = false;
    } else if (c === 0x22) inString = true;
    else if (c === 0x7b || c === 0x5b) deepest = Math.max(deepest, ++depth);
    else if (c === 0x7d || c === 0x5d) depth -= 1;
  }
  return deepest;
}

function wellFormed(text: string): boolean {
  return (text as string & { isWellFormed(): boolean }).isWellFormed();
}

/** Refuses forbidden keys and lone surrogates anywhere in a parsed value (depth already bounded). */
function checkValue(value: unknown): void {
  if (typeof value === "string") {
    if (!wellFormed(value)) refuse("Texts must be valid Unicode (a lone surrogate was sent).");
  } else if (Array.isArray(value)) {
    for (const item of value) checkValue(item);
  } else if (typeof value === "object" && value !== null) {
    for (const [key, item] of Object.entries(value)) {
      if (FORBIDDEN_KEYS.has(key)) refuse(`The field name ${key} is not allowed.`);
      if (!wellFormed(key)) refuse("Field names must be valid Unicode (a lone surrogate was sent).");
      checkValue(item);
    }
  }
}

function checkFields(record: unknown, allowed: readonly string[], where: string): void {
  if (typeof record !== "object" || record === null || Array.isArray(record)) return;
  for (const key of Object.keys(record)) {
    if (!allowed.includes(key)) refuse(`Unknown field ${where}${key}.`);
  }
}

/**
 * Checks the body as it arrived: JSON text at most MAX_DEPTH deep, no forbidden keys, no lone
 * surrogates, and only the fields the callable takes. `body` is the raw bytes as text.
 */
export function checkRawBody<T>(body: string, shape: RequestShape<T>): void {
  if (nestingDepth(body) > MAX_DEPTH) refuse(`The request is nested more than ${MAX_DEPTH} levels deep.`);
  let parsed: unknown;
  try {
    parsed = JSON.parse(body);
  } catch {
    refuse("The request is not valid JSON.");
  }
  checkValue(parsed);
  checkFields(parsed, ["data"], "");
  const data = (parsed as { data?: unknown } | null)?.data;
  const fields: [string, true | readonly string[]][] = Object.entries(shape);
  checkFields(data, ["appVersion", ...fields.map(([field]) => field)], "");
  for (const [field, allowed] of fields) {
    if (allowed === true) continue;
    checkFields((data as Record<string, unknown> | null | undefined)?.[field], allowed, `${field}.`);
  }
}

function rawBodyOf(call: CallableRequest): string {
  const raw = (call.rawRequest as { rawBody?: Buffer } | undefined)?.rawBody;
  // Both the Cloud Functions runtime and the emulator keep the body's bytes; a request without
  // them cannot be checked and is not served.
  if (!raw) refuse("The request body could not be read.");
  return raw.toString("utf8");
}

/**
 * The callable `N`, whose raw body is checked against `shape` before the handler runs. The handler
 * answers what the callable's contract says it answers.
 */
export function checkedCall<N extends CallableName>(
  shape: RequestShape<CallRequest<N>>,
  handler: (call: CallableRequest) => Promise<CallResponse<N>>,
) {
  return refusingDeepBodies(
    onCall(async (call: CallableRequest) => {
      checkRawBody(rawBodyOf(call), shape);
      return handler(call);
    }),
  );
}

type HttpHandler = (request: Request, response: Response) => unknown;

/**
 * The callable framework decodes the body recursively before any handler runs, and a body nested
 * a few thousand levels deep overflows its stack (answered as `internal`). Such a body is refused
 * in front of the framework, with the answer the framework gives an invalid argument. The
 * function keeps everything the framework put on it (its endpoint description, `run`).
 */
function refusingDeepBodies<F extends HttpHandler>(callable: F): F {
  const guarded: HttpHandler = (request, response) => {
    const raw = request.rawBody;
    if (raw && nestingDepth(raw.toString("utf8")) > MAX_DEPTH) {
      const origin = request.get("origin");
      if (origin) response.set({ "Access-Control-Allow-Origin": origin, Vary: "Origin" });
      response.status(400).json({
        error: {
          status: "INVALID_ARGUMENT",
          message: `The request is nested more than ${MAX_DEPTH} levels deep.`,
        },
      });
      return;
    }
    return callable(request, response);
  };
  for (const [key, descriptor] of Object.entries(Object.getOwnPropertyDescriptors(callable))) {
    if (key !== "length" && key !== "name" && key !== "prototype")
      Object.defineProperty(guarded, key, descriptor);
  }
  return guarded as F;
}

const SUMMONER: Record<keyof SummonerFields, true> = {
  summoner_id: true,
  puuid: true,
  display_name: true,
  game_name: true,
  tag_line: true,
  profile_icon_id: true,
};

/** The fields a summoner record may hold. */
export const SUMMONER_FIELDS: readonly string[] = Object.keys(SUMMONER);
