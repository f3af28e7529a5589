import type { AccountKey, Done } from "./records";

export interface Request {
  /** The caller's own account. */
  readonly blockerRiotAccountId: AccountKey;
  readonly blockedRiotAccountId: AccountKey;
}

export type Response = Done;
