import { describe, expect, it } from "vitest";
import { failureFrom } from "./cloudFailure";
import { failureShortText, failureText, signInFailureToast } from "./cloudTexts";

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
    ["something that is not an error", failureFrom("just text"), "Sign-in failed"],
  ])("%s gives %s", (_, failure, toast) => {
    expect(signInFailureToast(failure)).toBe(toast);
  });
});
