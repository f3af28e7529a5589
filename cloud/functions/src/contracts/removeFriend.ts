import type { AccountKey, Done } from "./records";

export interface Request {
  /** The caller's own account. */
  readonly currentRiotAccountId: AccountKey;
  readonly friendRiotAccountId: AccountKey;
}

export type Response = Done;
