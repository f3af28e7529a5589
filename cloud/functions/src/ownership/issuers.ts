import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { createLocalJWKSet, createRemoteJWKSet, type JWTVerifyGetKey } from "jose";
import { defineString } from "firebase-functions/params";

/*
 * Whose tokens prove a Riot account. The League client's `/entitlements/v1/token` answers an
 * access token signed by Riot's account service; its issuer and the address of its published keys
 * (JWKS) are parameters of this codebase, set in functions/.env (the main README documents the
 * values, and a test keeps the two in step).
 */
export const RIOT_TOKEN_ISSUER = defineString("RIOT_TOKEN_ISSUER", {
  description: "The issuer (iss) of the League client's access tokens.",
});
export const RIOT_TOKEN_JWKS_URL = defineString("RIOT_TOKEN_JWKS_URL", {
  description: "Where the issuer publishes the keys its access tokens are signed with (JWKS).",
});

/** The League client simulator's issuer (tools/lcu-sim). */
export const SIMULATOR_ISSUER = "https://lcu-sim.invalid";

export interface TrustedIssuer {
  readonly issuer: string;
  readonly keys: JWTVerifyGetKey;
}

/**
 * Whether the simulator's test key may be trusted: only inside the local emulators, on a demo
 * project (which has no real users and cannot be deployed to). Deliberately not a parameter or a
 * setting: nothing a deployment can configure turns it on.
 */
export function simulatorTrusted(env: NodeJS.ProcessEnv = process.env): boolean {
  const project = env.GCLOUD_PROJECT ?? projectOfConfig(env.FIREBASE_CONFIG);
  return env.FUNCTIONS_EMULATOR === "true" && typeof project === "string" && project.startsWith("demo-");
}

function projectOfConfig(config: string | undefined): string | undefined {
  if (!config) return undefined;
  try {
    const projectId = (JSON.parse(config) as { projectId?: unknown }).projectId;
    return typeof projectId === "string" ? projectId : undefined;
  } catch {
    return undefined;
  }
}

/**
 * The simulator's public key, read from beside the simulator in the repository. The emulators run
 * the functions from the checkout, so the file is there; a deployment uploads functions/ alone, so
 * even a mistaken trust decision would find no key to trust.
 */
export const SIMULATOR_JWKS_PATH = resolve(__dirname, "../../../../tools/lcu-sim/test-signing-key.jwks.json");

let simulatorKeys: JWTVerifyGetKey | undefined;
let riot: { url: string; keys: JWTVerifyGetKey } | undefined;

/** The issuers whose tokens this deployment accepts, production's first. */
export function trustedIssuers(env: NodeJS.ProcessEnv = process.env): TrustedIssuer[] {
  const issuers: TrustedIssuer[] = [];
  const issuer = RIOT_TOKEN_ISSUER.value();
  const url = RIOT_TOKEN_JWKS_URL.value();
  if (issuer && url) {
    // One key set per address: jose caches the keys and refetches them (rate-limited) when a token
    // names a key it does not know, which is how a key rotation is picked up.
    if (riot?.url !== url) riot = { url, keys: createRemoteJWKSet(new URL(url), { timeoutDuration: 5000 }) };
    issuers.push({ issuer, keys: riot.keys });
  }
  if (simulatorTrusted(env)) {
    simulatorKeys ??= createLocalJWKSet(JSON.parse(readFileSync(SIMULATOR_JWKS_PATH, "utf8")));
    issuers.push({ issuer: SIMULATOR_ISSUER, keys: simulatorKeys });
  }
  return issuers;
}
