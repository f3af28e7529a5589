// Ownership tokens for the tests, made the way the League client simulator makes them: a JWT
// signed (RS256) with the simulator's test key (tools/lcu-sim/test-signing-key.pem, not a secret),
// plus the forgeries an attacker could try.
import { createHmac, createSign, generateKeyPairSync, randomUUID } from "node:crypto";
import { readFileSync } from "node:fs";

export const SIMULATOR_ISSUER = "https://lcu-sim.invalid";
const keyFile = new URL("../../../tools/lcu-sim/test-signing-key.pem", import.meta.url);
export const SIMULATOR_KEY = readFileSync(keyFile, "utf8");
export const SIMULATOR_PUBLIC_JWKS = JSON.parse(readFileSync(new URL("../../../tools/lcu-sim/test-signing-key.jwks.json", import.meta.url), "utf8"));
const KID = "lcu-sim-test-1";
let strangerKey;

const part = (value) => Buffer.from(typeof value === "string" ? value : JSON.stringify(value)).toString("base64url");
const now = () => Math.floor(Date.now() / 1000);

/** The claims of a fresh token for `puuid`, as the simulator issues them. */
export function claimsFor(puuid, overrides = {}) {
  return { iss: SIMULATOR_ISSUER, sub: puuid, iat: now(), exp: now() + 3600, jti: randomUUID(), ...overrides };
}

/** A compact JWT: header and claims signed with `key` (PEM) using `algorithm` (RS256 by default). */
export function signToken(claims, { key = SIMULATOR_KEY, alg = "RS256", kid = KID, digest = "RSA-SHA256" } = {}) {
  const input = `${part({ alg, typ: "JWT", kid })}.${part(claims)}`;
  return `${input}.${createSign(digest).update(input).sign(key).toString("base64url")}`;
}

/** A valid simulator token for `puuid`. */
export function proofFor(puuid, overrides = {}) {
  return signToken(claimsFor(puuid, overrides));
}

/** Forged and broken tokens for `puuid`, each refused by a sound verifier. */
export function forgeries(puuid) {
  strangerKey ??= generateKeyPairSync("rsa", { modulusLength: 2048 }).privateKey.export({ type: "pkcs8", format: "pem" });
  const claims = claimsFor(puuid);
  const valid = proofFor(puuid);
  const [header, , signature] = valid.split(".");
  const publicPem = JSON.stringify(SIMULATOR_PUBLIC_JWKS);
  const hmacInput = `${part({ alg: "HS256", typ: "JWT", kid: KID })}.${part(claims)}`;
  return [
    ["signed by another key under the simulator's key id", signToken(claims, { key: strangerKey })],
    ["with alg none and no signature", `${part({ alg: "none", typ: "JWT" })}.${part(claims)}.`],
    ["HS256 keyed with the simulator's public key", `${hmacInput}.${createHmac("sha256", publicPem).update(hmacInput).digest("base64url")}`],
    ["RS512 instead of RS256", signToken(claims, { alg: "RS512", digest: "RSA-SHA512" })],
    ["with its claims changed after signing", `${header}.${part({ ...claims, sub: `${puuid}x` })}.${signature}`],
    ["expired two minutes ago", proofFor(puuid, { exp: now() - 120, iat: now() - 3720 })],
    ["from an issuer nobody trusts", proofFor(puuid, { iss: "https://auth.example.invalid" })],
    ["without a subject", signToken({ ...claims, sub: undefined })],
    ["without an expiry", signToken({ ...claims, exp: undefined })],
    ["that is not a JWT", "not-a-token"],
  ];
}
