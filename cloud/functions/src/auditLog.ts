import { logger, type LogEntry, type LogSeverity } from "firebase-functions/logger";

/*
 * Lines for operators about what the functions refused, and about accounts that moved between
 * sessions: one structured entry each, with a reason code and the ids involved, so the logs can be
 * searched by either. Never a token, a collection or a payload: only the id fields below reach a
 * line, whatever else the caller hands in.
 */

const REASONS = {
  /** A claim took the account from another session (`fromUid`) for `uid`. */
  "account-taken-over": { severity: "INFO", message: "Riot account claimed from another session" },
  /** A per-caller or per-account rate limit (`limit`, counted for `subject`) refused the call. */
  "rate-limited": { severity: "WARNING", message: "Call refused by a rate limit" },
  /** A friend request to `targetKey`, whose pending requests are at their cap. */
  "pending-requests-full": {
    severity: "WARNING",
    message: "Friend request refused: the target's pending requests are full",
  },
  /** A call for an account that does not exist (refused as "claim needed"). */
  "owner-missing": { severity: "INFO", message: "Call refused: no session has claimed this Riot account" },
  /** A call for an account another session holds (refused as "claim needed"). */
  "owner-other-session": {
    severity: "INFO",
    message: "Call refused: another session holds this Riot account",
  },
  /** The League client's token did not verify. */
  "proof-refused": {
    severity: "WARNING",
    message: "Claim refused: the League client's proof was not accepted",
  },
  /** The token's issuer keys could not be fetched. */
  "proof-keys-unavailable": {
    severity: "WARNING",
    message: "Claim refused: the token issuer's keys were out of reach",
  },
  /** The token proves another account (`accountKey`) than the summoner named. */
  "proof-other-account": {
    severity: "WARNING",
    message: "Claim refused: the proof is for another Riot account",
  },
} as const satisfies Record<string, { severity: LogSeverity; message: string }>;

export type AuditReason = keyof typeof REASONS;

/** The ids a line may carry: session uids, account keys and a limit's name. */
export interface AuditIds {
  readonly uid?: string;
  readonly fromUid?: string;
  readonly accountKey?: string;
  readonly targetKey?: string;
  readonly limit?: string;
  /** The uid or account key a rate limit counts. */
  readonly subject?: string;
}

const ID_FIELDS = [
  "uid",
  "fromUid",
  "accountKey",
  "targetKey",
  "limit",
  "subject",
] as const satisfies readonly (keyof AuditIds)[];

/** The entry for one line: severity, message, reason and the id fields given as text, nothing else. */
export function auditEntry(reason: AuditReason, ids: AuditIds): LogEntry {
  const { severity, message } = REASONS[reason];
  const entry: LogEntry = { severity, message, reason };
  for (const field of ID_FIELDS) {
    const value: unknown = ids[field];
    if (typeof value === "string") entry[field] = value;
  }
  return entry;
}

/** Writes one line to the functions' log. */
export function audit(reason: AuditReason, ids: AuditIds): void {
  logger.write(auditEntry(reason, ids));
}
