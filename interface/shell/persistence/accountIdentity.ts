import type { SummonerIdentity } from "../hostRecords";

/** What an account identity is formed from: a collection's or a summoner's ids. */
interface AccountIds {
  readonly puuid?: unknown;
  readonly summonerId?: unknown;
}

/**
 * The identity of a Riot account: its lower-cased puuid, or its summoner id in decimal digits
 * when it has no puuid; empty when it has neither. It names the account's stored record and
 * decides whether a collection belongs to the client's account.
 */
export function accountIdentity(ids: AccountIds | null | undefined): string {
  if (!ids) return "";
  if (typeof ids.puuid === "string" && ids.puuid !== "") return ids.puuid.toLowerCase();
  if (typeof ids.summonerId === "number" && Number.isInteger(ids.summonerId) && ids.summonerId >= 0) {
    // BigInt prints every digit; String() would switch to exponent form for very large ids.
    return BigInt(ids.summonerId).toString();
  }
  return "";
}

/** The identity of the summoner the League client reports. */
export function summonerIdentity(summoner: SummonerIdentity | null | undefined): string {
  if (!summoner) return "";
  return accountIdentity({ puuid: summoner.puuid, summonerId: summoner.summoner_id });
}
