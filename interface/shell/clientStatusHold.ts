import type { LcuStatus } from "./hostRecords";

/**
 * How many answers in a row that could not tell who is signed in it takes before the interface
 * believes the summoner is gone. One slow or dropped answer is common on a loaded machine, and
 * believing it would make a full reset: the Build tab forced, typed text, the open picker and an
 * upload in flight lost, while the player never signed out.
 */
export const UNCERTAIN_ANSWERS_BEFORE_SIGN_OUT = 2;

export interface HeldClientStatus {
  /** The status the interface goes by. */
  readonly status: LcuStatus | null;
  /** Uncertain answers received in a row since the last certain one. */
  readonly uncertainInARow: number;
}

/**
 * An answer is uncertain when it shows no summoner only because the summoner could not be read
 * (a time-out, a dropped connection, a server error, or the status request itself failing),
 * as opposed to the client answering that nobody is signed in, or being gone altogether.
 */
export function isUncertain(answer: LcuStatus): boolean {
  return answer.summoner === null && answer.summoner_unknown;
}

/**
 * The status to go by after an answer. A certain answer always replaces the held one. An
 * uncertain one is held back while a summoner is known, until enough of them came in a row.
 */
export function holdClientStatus(held: HeldClientStatus, answer: LcuStatus): HeldClientStatus {
  if (!isUncertain(answer)) return { status: answer, uncertainInARow: 0 };
  const uncertainInARow = held.uncertainInARow + 1;
  const knownSummoner = held.status?.summoner != null;
  if (knownSummoner && uncertainInARow < UNCERTAIN_ANSWERS_BEFORE_SIGN_OUT) {
    return { status: held.status, uncertainInARow };
  }
  return { status: answer, uncertainInARow };
}
