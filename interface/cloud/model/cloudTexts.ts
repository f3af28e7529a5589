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
  return failure.code.replace(/^auth\//, "");
}
