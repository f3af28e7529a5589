import type { CloudFailure } from "./cloudFailure";

const NO_MESSAGE = "unknown Firestore error";

/** The full text T of a cloud failure: "<code>: <message>", or the message alone without a code. */
export function failureText(failure: CloudFailure): string {
  const message = failure.message === "" ? NO_MESSAGE : failure.message;
  return failure.code === "" ? message : `${failure.code}: ${message}`;
}

/** The toast's short text for a failure's full text; the first matching rule wins. */
export function failureShortText(text: string): string {
  if (text.includes("functions/not-found") || text.includes("not-found")) return "Function not deployed";
  if (text.includes("permission-denied")) return "Cloud permission denied";
  if (text.includes("resource-exhausted")) return "Sync limit reached";
  if (text.includes("unauthenticated")) return "Sign in required";
  if (text.includes("invalid-argument")) return "Cloud rejected payload";
  if (text.includes("unavailable") || text.includes("deadline-exceeded")) return "Cloud unavailable";
  return "Cloud sync failed";
}

/** The toast for a failed anonymous sign-in. */
export function signInFailureToast(failure: CloudFailure): string {
  if (failure.notAnError) return "Sign-in failed";
  if (
    failure.code === "auth/operation-not-allowed" ||
    failure.message.includes("auth/operation-not-allowed")
  ) {
    return "Anonymous auth disabled";
  }
  if (failure.code === "") return "Cloud sign-in failed";
  // The interface's own refusal when the build names no cloud project at all.
  if (failure.code === "cloud/not-configured") return "Cloud not configured";
  return failure.code.replace(/^auth\//, "");
}

const UNREACHABLE = "Dravolin's cloud cannot be reached. Check your internet connection and try again.";
const SLOW = "Dravolin's cloud took too long to answer. Try again in a moment.";
const BROKEN = "Something went wrong in Dravolin's cloud. Try again later.";

/** What a player can do about each kind of failure when the service gave no sentence of its own. */
const SENTENCE_BY_CODE: Readonly<Record<string, string>> = {
  unavailable: UNREACHABLE,
  "network-request-failed": UNREACHABLE,
  "deadline-exceeded": SLOW,
  timeout: SLOW,
  "permission-denied": "Dravolin's cloud did not allow this for your account.",
  unauthenticated: "Dravolin is not signed in to its cloud yet. Try again in a moment.",
  "not-found": "Dravolin's cloud does not offer this request. Dravolin may need an update.",
  "resource-exhausted": "Too many requests to Dravolin's cloud. Try again later.",
  "too-many-requests": "Too many sign-ins from this computer. Try again in a few minutes.",
  "invalid-argument": "Dravolin's cloud could not accept this data.",
  "operation-not-allowed": "Dravolin's cloud does not accept new sign-ins right now. Try again later.",
  "admin-restricted-operation": "Dravolin's cloud does not accept new sign-ins right now. Try again later.",
};

/** The functions SDK ends every message with the HTTP status, e.g. "Too many uploads. [429]". */
const HTTP_STATUS_SUFFIX = /\s*\[(\d+)\]$/;

/**
 * Whether the message is the product's own sentence, which the functions write for players: the
 * SDK's stand-ins (the bare code, "Backend error status: …") and anything from Authentication or
 * the database (rules traces, "Firebase: Error (auth/…)") are not.
 */
function isServiceSentence(code: string, bare: string, message: string): boolean {
  if (!code.startsWith("functions/") || message === "") return false;
  if (bare === "internal" || bare === "unknown") return false;
  return message.toLowerCase() !== bare && !/^(Unknown )?backend error status/i.test(message);
}

/**
 * The sentence a status line shows for a failed cloud call: the product's own message when the
 * service sent one, else a sentence for the kind of failure. The full technical text stays
 * available through `failureText` (the Data tab's "Copy error").
 */
export function failureSentence(failure: CloudFailure): string {
  const suffix = HTTP_STATUS_SUFFIX.exec(failure.message);
  const message = failure.message.replace(HTTP_STATUS_SUFFIX, "").trim();
  // No code, or one of the interface's own ("cloud/…"): the message was written for people.
  if (failure.code === "" || failure.code.startsWith("cloud/")) return message === "" ? BROKEN : message;
  const bare = failure.code.replace(/^(functions|auth|firestore)\//, "");
  // A call that never reached the service: the SDK reports it as internal with status 0.
  if (suffix?.[1] === "0") return UNREACHABLE;
  if (isServiceSentence(failure.code, bare, message)) return message;
  return SENTENCE_BY_CODE[bare] ?? BROKEN;
}
