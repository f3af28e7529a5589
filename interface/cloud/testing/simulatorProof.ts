/*
 * Ownership tokens for the tests that run against the local cloud, made as the League client
 * simulator makes them: RS256 with the simulator's test key (committed beside the simulator, not
 * a secret), which the emulator-run functions trust. The app itself gets its tokens from the host.
 */

const base64url = (bytes: Uint8Array) =>
  btoa(String.fromCharCode(...bytes))
    .replace(/\+/g, "-")
    .replace(/\//g, "_")
    .replace(/=+$/, "");
const text = (value: unknown) => base64url(new TextEncoder().encode(JSON.stringify(value)));

let key: Promise<CryptoKey> | undefined;

function signingKey(): Promise<CryptoKey> {
  // vite.config.ts hands the key file's text to the tests.
  const simulatorKey = String(import.meta.env.DRAVOLIN_SIMULATOR_KEY ?? "");
  const body = simulatorKey.split("-----BEGIN PRIVATE KEY-----")[1]!.split("-----END PRIVATE KEY-----")[0]!;
  const der = Uint8Array.from(atob(body.replace(/\s+/g, "")), (c) => c.charCodeAt(0));
  return (key ??= crypto.subtle.importKey(
    "pkcs8",
    der,
    { name: "RSASSA-PKCS1-v1_5", hash: "SHA-256" },
    false,
    ["sign"],
  ));
}

/** A fresh simulator token whose subject is `puuid`. */
export async function simulatorProof(puuid: string): Promise<string> {
  const now = Math.floor(Date.now() / 1000);
  const input = `${text({ alg: "RS256", typ: "JWT", kid: "lcu-sim-test-1" })}.${text({
    iss: "https://lcu-sim.invalid",
    sub: puuid,
    iat: now,
    exp: now + 3600,
    jti: crypto.randomUUID(),
  })}`;
  const signature = await crypto.subtle.sign(
    "RSASSA-PKCS1-v1_5",
    await signingKey(),
    new TextEncoder().encode(input),
  );
  return `${input}.${base64url(new Uint8Array(signature))}`;
}
