import type { AccountKey } from "./records";

/** A friend request from an account the caller owns, to a Friend Code or to an account key. */
export type Request = { readonly requesterRiotAccountId: AccountKey } & (
  | { readonly targetShareId: string; readonly targetRiotAccountId?: null }
  | { readonly targetRiotAccountId: AccountKey; readonly targetShareId?: null }
);

export interface Response {
  /** The request's id: the requester's and the target's keys joined by "_". */
  readonly requestId: string;
}
