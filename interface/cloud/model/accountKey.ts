/**
 * The account key: 64 lower-case hex digits, the SHA-256 of "riot:" and the account identity
 * (the lower-cased puuid, or the decimal summoner id; see accountIdentity). Every cloud call
 * names accounts by it; the cloud forms the same key from the summoner it is sent.
 */
export async function accountKeyOf(identity: string): Promise<string> {
  const digest = await crypto.subtle.digest("SHA-256", new TextEncoder().encode(`riot:${identity}`));
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, "0")).join("");
}

/** The Friend Code: "DQ-" and the key's first twelve hex digits in upper case, in groups of four. */
export function friendCodeOf(accountKey: string): string {
  const head = accountKey.slice(0, 12).toUpperCase();
  return `DQ-${head.slice(0, 4)}-${head.slice(4, 8)}-${head.slice(8, 12)}`;
}
