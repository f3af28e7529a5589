import { describe, expect, it } from "vitest";
import { failureFrom } from "./cloudFailure";
import { failureSentence, failureShortText, failureText, signInFailureToast } from "./cloudTexts";

const UNREACHABLE = "Dravolin's cloud cannot be reached. Check your internet connection and try again.";
const SLOW_TEXT = "Dravolin's cloud took too long to answer. Try again in a moment.";

describe("failure texts", () => {
  it.each([
    [
      { code: "functions/resource-exhausted", message: "Too many uploads." },
      "functions/resource-exhausted: Too many uploads.",
    ],
    [{ code: "permission-denied", message: "" }, "permission-denied: unknown Firestore error"],
    [{ code: "", message: "Network down" }, "Network down"],
    [{ code: "", message: "" }, "unknown Firestore error"],
  ])("the full text of %o is %s", (failure, text) => {
    expect(failureText(failure)).toBe(text);
  });

  it.each([
    ["functions/not-found: syncCollection", "Function not deployed"],
    ["not-found: document", "Function not deployed"],
    // not-found is checked first, so it wins over a later match.
    ["functions/not-found: permission-denied", "Function not deployed"],
    [
      "functions/permission-denied: This Riot account is connected to another Dravolin session.",
      "Cloud permission denied",
    ],
    ["permission-denied: Missing or insufficient permissions.", "Cloud permission denied"],
    ["functions/resource-exhausted: Too many uploads.", "Sync limit reached"],
    ["functions/unauthenticated: Sign in", "Sign in required"],
    ["functions/invalid-argument: ownedSkinIds must hold whole-number ids only.", "Cloud rejected payload"],
    ["functions/unavailable: down", "Cloud unavailable"],
    ["functions/deadline-exceeded: deadline-exceeded", "Cloud unavailable"],
    ["functions/internal: internal", "Cloud sync failed"],
    ["unknown Firestore error", "Cloud sync failed"],
  ])("%s → %s", (text, short) => {
    expect(failureShortText(text)).toBe(short);
  });
});

describe("sign-in failure toast", () => {
  it.each([
    [
      "the code for a disabled provider",
      failureFrom({ code: "auth/operation-not-allowed", message: "x" }),
      "Anonymous auth disabled",
    ],
    [
      "that code inside the message",
      failureFrom(new Error("Firebase: Error (auth/operation-not-allowed).")),
      "Anonymous auth disabled",
    ],
    [
      "another auth code, without its prefix",
      failureFrom({ code: "auth/network-request-failed", message: "x" }),
      "network-request-failed",
    ],
    ["an error without a code", failureFrom(new Error("boom")), "Cloud sign-in failed"],
    ["no cloud project in the build", { code: "cloud/not-configured", message: "x" }, "Cloud not configured"],
    ["something that is not an error", failureFrom("just text"), "Sign-in failed"],
  ])("%s gives %s", (_, failure, toast) => {
    expect(signInFailureToast(failure)).toBe(toast);
  });
});

describe("the sentence a status line shows for a failure", () => {
  it.each([
    [
      "the product's own message, without the SDK's status suffix",
      {
        code: "functions/resource-exhausted",
        message: "This Riot account has changed sessions too often today. [429]",
      },
      "This Riot account has changed sessions too often today.",
    ],
    [
      "a call that never reached the service",
      { code: "functions/internal", message: "internal [0]" },
      UNREACHABLE,
    ],
    [
      "the SDK's stand-in for a missing function",
      { code: "functions/not-found", message: "not-found [404]" },
      "Dravolin's cloud does not offer this request. Dravolin may need an update.",
    ],
    [
      "an unknown status from the backend",
      { code: "functions/internal", message: "Unknown backend error status: TEAPOT [418]" },
      "Something went wrong in Dravolin's cloud. Try again later.",
    ],
    [
      "a rules-engine trace",
      {
        code: "permission-denied",
        message: "false for 'get' @ L5, evaluation error at L24:21 for 'get' @ L24",
      },
      "Dravolin's cloud did not allow this for your account.",
    ],
    [
      "Authentication's own wording",
      { code: "auth/network-request-failed", message: "Firebase: Error (auth/network-request-failed)." },
      UNREACHABLE,
    ],
    ["a time-out", { code: "functions/deadline-exceeded", message: "deadline-exceeded [504]" }, SLOW_TEXT],
    ["plain text without a code", { code: "", message: "Network down" }, "Network down"],
    [
      "the interface's own refusal",
      { code: "cloud/not-configured", message: "No cloud project is configured for this build." },
      "No cloud project is configured for this build.",
    ],
    [
      "nothing at all",
      { code: "", message: "" },
      "Something went wrong in Dravolin's cloud. Try again later.",
    ],
  ])("%s", (_name, failure, sentence) => {
    expect(failureSentence(failure)).toBe(sentence);
  });
});
