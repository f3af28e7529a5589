import type { CloudDocument } from "../cloudGateway";
import type { CloudFailure } from "./cloudFailure";
import { cloudTime } from "./cloudTime";

/*
 * The claim of a Riot account: the cloud lets a session act for an account only after the League
 * client has proven it (claimAccount with the client's access token). Any other call for an
 * account this session has not claimed is refused as permission-denied, the same whether the
 * account is missing or held elsewhere; the interface then claims once and tries again.
 */

/** What claimAccount answers. */
export interface ClaimAnswer {
  readonly accountKey: string;
  /** When another installation last used the account, if this claim took it from one. */
  readonly previousUseAt: string | null;
  /** The account's stored collection document, or null when none was synced yet. */
  readonly collection: CloudDocument | null;
}

export function claimAnswerFrom(value: unknown): ClaimAnswer {
  const answer = typeof value === "object" && value !== null ? (value as Record<string, unknown>) : {};
  const collection = answer.collection;
  return {
    accountKey: typeof answer.accountKey === "string" ? answer.accountKey : "",
    previousUseAt: cloudTime(answer.previousUseAt),
    collection:
      typeof collection === "object" && collection !== null && !Array.isArray(collection)
        ? (collection as CloudDocument)
        : null,
  };
}

/** A cloud function refused because this session has not claimed the account. */
export function isClaimNeeded(failure: CloudFailure): boolean {
  return failure.code === "functions/permission-denied";
}

/** A document read refused: a missing and someone else's document are refused alike. */
export function isReadRefused(failure: CloudFailure): boolean {
  return failure.code === "permission-denied";
}

export const NO_PUUID_CLAIM =
  "This Riot account has no puuid, so the League client cannot prove it is yours; its collection stays on this computer.";

/**
 * Told once when the account was claimed from another installation, worded so that a player who
 * simply used another computer is not alarmed: abbreviated month, day, hour and minute.
 */
export function previousUseNotice(at: string, locale?: string): string {
  const time = new Date(at);
  const shown = Number.isNaN(time.getTime())
    ? at
    : new Intl.DateTimeFormat(locale, {
        month: "short",
        day: "numeric",
        hour: "numeric",
        minute: "2-digit",
      }).format(time);
  return `This Riot account was last used from another Dravolin installation on ${shown}.`;
}
