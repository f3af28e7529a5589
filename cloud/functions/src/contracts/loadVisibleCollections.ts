import type { AccountKey, CollectionFields } from "./records";

/** The collections of the viewer's friends, for an account the caller owns. */
export interface Request {
  readonly viewerRiotAccountId: AccountKey;
}

export interface SharedCollectionRecord extends CollectionFields {
  /** "shared:" and the friend's account key. */
  readonly id: string;
  readonly accountKey: AccountKey;
  /** Always empty: uids would link a person's accounts. */
  readonly ownerUid: "";
  readonly displayName: string;
  /** ISO-8601, or null. */
  readonly syncedAt: string | null;
}

export interface Response {
  /** By name, as many as fit one answer. */
  readonly collections: readonly SharedCollectionRecord[];
  /** Whether every friend's collection fitted. */
  readonly complete: boolean;
}
