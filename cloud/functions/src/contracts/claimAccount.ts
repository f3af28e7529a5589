import type { AccountKey, CollectionFields, SummonerFields } from "./records";

/** Claims the Riot account the League client's token proves for the calling session. */
export interface Request {
  /** Supplies the names shown; the account itself comes from the token's subject alone. */
  readonly summoner: SummonerFields;
  /** The League client's access token. */
  readonly ownershipProof: string;
}

/** The account's stored collection as the claiming session reads it back. */
export interface StoredCollection extends CollectionFields {
  readonly riotDisplayName: string | null;
  readonly gameName: string | null;
  readonly tagLine: string | null;
  readonly profileIconId: number | null;
  readonly catalogVersion: string | null;
  /** ISO-8601 times, or null. */
  readonly syncedAt: string | null;
  readonly updatedAt: string | null;
}

export interface Response {
  readonly displayName: string;
  readonly accountKey: AccountKey;
  /** The account's Friend Code. */
  readonly shareId: string;
  /** When another session last used the account, if this claim took it from one (ISO-8601). */
  readonly previousUseAt: string | null;
  /** Null when no collection was synced yet. */
  readonly collection: StoredCollection | null;
}
