import type { AccountKey, CollectionFields, SummonerFields } from "./records";

/** Stores a freshly read collection for an account the caller has claimed. */
export interface Request extends CollectionFields {
  readonly summoner: SummonerFields;
  /** The catalog version the interface read the collection against. */
  readonly catalogVersion: string;
}

export interface Response {
  readonly displayName: string;
  readonly accountKey: AccountKey;
  readonly shareId: string;
  /** ISO-8601. */
  readonly syncedAt: string;
}
