import { HttpsError } from "firebase-functions/v2/https";
import { Timestamp, type DocumentReference, type Transaction } from "firebase-admin/firestore";
import { audit } from "./auditLog";
import { RATE_LIMITS, db } from "./db";

export interface Limit {
  /** Counter name, part of the counter's document id. */
  readonly name: string;
  readonly max: number;
  readonly windowMs: number;
  /** Shown to the caller when the limit is reached. */
  readonly message: string;
}

const HOUR = 60 * 60 * 1000;
const DAY = 24 * HOUR;

/*
 * How often accounts may be written. The interface reads a collection at most once per 45 s, so
 * honest use stays far below the sync limits. Sharing floods are bounded per Riot account: an
 * account must be proven by the League client, while anonymous sessions cost nothing.
 */
export const SYNC_PER_CALLER: Limit = {
  name: "sync-caller",
  max: 120,
  windowMs: HOUR,
  message: "Too many collection uploads from this session. Try again later.",
};
export const SYNC_PER_ACCOUNT: Limit = {
  name: "sync-account",
  max: 60,
  windowMs: HOUR,
  message: "Too many collection uploads for this Riot account. Try again later.",
};
export const REQUESTS_PER_ACCOUNT: Limit = {
  name: "request-account",
  max: 60,
  windowMs: HOUR,
  message: "Too many friend requests from this Riot account. Try again later.",
};
export const BLOCKS_PER_ACCOUNT: Limit = {
  name: "block-account",
  max: 60,
  windowMs: DAY,
  message: "Too many blocks from this Riot account today. Try again tomorrow.",
};

/**
 * A fixed-window counter read inside a transaction. All counters of a call are read first and
 * written last, as Firestore transactions require; a refused call writes nothing, so it does not
 * use up the window.
 */
export class Counter {
  private constructor(
    private readonly ref: DocumentReference,
    private readonly limit: Limit,
    private readonly subject: string,
    private readonly windowStart: number,
    private readonly count: number,
  ) {}

  static async read(tx: Transaction, limit: Limit, subject: string, now: number): Promise<Counter> {
    const ref = db().collection(RATE_LIMITS).doc(`${limit.name}:${subject}`);
    const snapshot = await tx.get(ref);
    const start = snapshot.get("windowStart");
    const count = snapshot.get("count");
    const current = typeof start === "number" && now - start < limit.windowMs && typeof count === "number";
    return new Counter(ref, limit, subject, current ? start : now, current ? count : 0);
  }

  /** Refuses with `resource-exhausted` when the window is used up. */
  check(): void {
    if (this.count < this.limit.max) return;
    audit("rate-limited", { limit: this.limit.name, subject: this.subject });
    throw new HttpsError("resource-exhausted", this.limit.message);
  }

  save(tx: Transaction): void {
    const expiresAt = Timestamp.fromMillis(this.windowStart + this.limit.windowMs);
    tx.set(this.ref, { windowStart: this.windowStart, count: this.count + 1, expiresAt });
  }
}
