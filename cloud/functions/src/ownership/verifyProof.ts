import { HttpsError } from "firebase-functions/v2/https";
import { decodeJwt, errors, jwtVerify } from "jose";
import { audit } from "../auditLog";
import type { TrustedIssuer } from "./issuers";

/*
 * Verifies the League client's access token: RS256 only, signed by a key its issuer publishes, that
 * issuer, not expired (a minute of clock difference allowed), with a subject. The token is a
 * credential that opens Riot services for about an hour: it is never stored, logged or quoted in
 * an answer.
 */

export const CLOCK_SKEW_SECONDS = 60;
export const PROOF_REFUSED = "The League client's proof of this Riot account was not accepted.";
export const KEYS_UNAVAILABLE =
  "The Riot account service could not be reached to check the proof. Try again later.";

/** What verifying a token found: the subject (the player's puuid), or why it was refused. */
export type ProofResult = { ok: true; subject: string } | { ok: false; code: "refused" | "unavailable" };

/** jose's own verdicts on a token; anything else (a network failure, a timeout) means the keys were out of reach. */
const VERDICTS = new Set([
  "ERR_JWS_SIGNATURE_VERIFICATION_FAILED",
  "ERR_JWS_INVALID",
  "ERR_JWT_INVALID",
  "ERR_JWT_EXPIRED",
  "ERR_JWT_CLAIM_VALIDATION_FAILED",
  "ERR_JOSE_ALG_NOT_ALLOWED",
  "ERR_JOSE_NOT_SUPPORTED",
  "ERR_JWKS_NO_MATCHING_KEY",
  "ERR_JWKS_MULTIPLE_MATCHING_KEYS",
]);

export async function verifyProof(token: string, issuers: readonly TrustedIssuer[]): Promise<ProofResult> {
  let claimedIssuer: unknown;
  try {
    claimedIssuer = decodeJwt(token).iss;
  } catch {
    return { ok: false, code: "refused" };
  }
  // The issuer picks the key set, so a token from anyone else never makes us fetch keys.
  const trusted = issuers.find((candidate) => candidate.issuer === claimedIssuer);
  if (!trusted) return { ok: false, code: "refused" };
  try {
    const { payload } = await jwtVerify(token, trusted.keys, {
      algorithms: ["RS256"],
      issuer: trusted.issuer,
      clockTolerance: CLOCK_SKEW_SECONDS,
      requiredClaims: ["exp", "sub"],
    });
    if (typeof payload.sub !== "string" || payload.sub === "") return { ok: false, code: "refused" };
    return { ok: true, subject: payload.sub };
  } catch (error) {
    const code = error instanceof errors.JOSEError ? error.code : undefined;
    return { ok: false, code: code !== undefined && VERDICTS.has(code) ? "refused" : "unavailable" };
  }
}

/**
 * The subject of a valid token, else the refusal as the caller sees it. `uid`, the session asking,
 * names the refusal in the log.
 */
export async function provenSubject(
  token: string,
  issuers: readonly TrustedIssuer[],
  uid: string,
): Promise<string> {
  const result = await verifyProof(token, issuers);
  if (result.ok) return result.subject;
  if (result.code === "unavailable") {
    audit("proof-keys-unavailable", { uid });
    throw new HttpsError("unavailable", KEYS_UNAVAILABLE);
  }
  audit("proof-refused", { uid });
  throw new HttpsError("permission-denied", PROOF_REFUSED);
}
