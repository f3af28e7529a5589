import type { Done } from "./records";

/**
 * One request and answer for the three answers to a friend request: the target accepts or
 * declines it, the requester cancels it.
 */
export interface Request {
  /** The requester's and the target's account keys joined by "_". */
  readonly requestId: string;
}

export type Response = Done;
