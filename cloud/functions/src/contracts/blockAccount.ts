import type { AccountKey, Done } from "./records";

export interface Request {
  /** The caller's own account. */
  readonly blockerRiotAccountId: AccountKey;
  /** Need not name an account: a block is recorded either way. */
  readonly blockedRiotAccountId: AccountKey;
  /** The pending request between the two that led to the block, when there is one. */
  readonly requestId?: string | null;
}

export type Response = Done;
