import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { storeFromStorage } from "../app/testing/storeFixture";
import type { AppStore } from "../app/appState";
import { failed, succeeded } from "./model/cloudFailure";
import type { CloudUser } from "./cloudGateway";
import { signInRetryDelayMs } from "./signIn";
import { FakeGateway, deferred, failure } from "./testing/fakeGateway";

let gateway: FakeGateway;
let app: AppStore;
let stop: () => void;

beforeEach(() => {
  localStorage.clear();
  gateway = new FakeGateway();
  app = storeFromStorage({ cloud: gateway });
});

afterEach(() => {
  stop?.();
  vi.useRealTimers();
});

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("cloud sign-in", () => {
  it("signs in anonymously when nobody is signed in, once", async () => {
    const held = deferred<Awaited<ReturnType<FakeGateway["signInAnonymously"]>>>();
    gateway.signInAnswer = () => held.promise;
    stop = app.getState().followCloudSignIn();
    gateway.report(null); // a second report while the first sign-in runs
    expect(gateway.signIns).toBe(1);
    expect(app.getState()).toMatchObject({ cloudUser: null, connectionSettled: false });
    held.resolve({ ok: true, value: { uid: "anon-7", isAnonymous: true } });
    await settle();
    expect(app.getState()).toMatchObject({ cloudUser: { uid: "anon-7" }, connectionSettled: true });
  });

  it("keeps a stored anonymous user without a new sign-in", () => {
    gateway.report({ uid: "kept", isAnonymous: true });
    stop = app.getState().followCloudSignIn();
    expect(gateway.signIns).toBe(0);
    expect(app.getState()).toMatchObject({ cloudUser: { uid: "kept" }, connectionSettled: true });
  });

  it("replaces a session left from another way of signing in by an anonymous one", async () => {
    gateway.report({ uid: "email-user", isAnonymous: false });
    stop = app.getState().followCloudSignIn();
    await settle();
    expect(gateway.signOuts).toBe(1);
    expect(gateway.signIns).toBe(1);
    expect(app.getState()).toMatchObject({
      cloudUser: { uid: "anon-1", isAnonymous: true },
      connectionSettled: true,
    });
  });

  it("reports a failed reset of the previous session", async () => {
    gateway.report({ uid: "email-user", isAnonymous: false });
    gateway.signOutAnswer = () => failure("auth/internal-error", "storage locked");
    stop = app.getState().followCloudSignIn();
    await settle();
    expect(app.getState()).toMatchObject({
      cloudUser: null,
      connectionSettled: true,
      statusMessage:
        "Could not reset the previous session: Something went wrong in Dravolin's cloud. Try again later.",
    });
  });

  it.each([
    [
      failure("auth/operation-not-allowed", "Firebase: Error (auth/operation-not-allowed)."),
      "Anonymous auth disabled",
      "Dravolin's cloud does not accept new sign-ins right now. Try again later.",
    ],
    [
      failure("auth/network-request-failed", "Firebase: Error (auth/network-request-failed)."),
      "network-request-failed",
      "Dravolin's cloud cannot be reached. Check your internet connection and try again.",
    ],
    [
      failed<CloudUser>({ code: "", message: "no cloud project" }),
      "Cloud sign-in failed",
      "no cloud project",
    ],
  ])(
    "a failed sign-in settles the connection without a user, says so once and is tried again (%#)",
    async (answer, toast, sentence) => {
      vi.useFakeTimers();
      gateway.signInAnswer = () => answer;
      stop = app.getState().followCloudSignIn();
      await vi.advanceTimersByTimeAsync(0);
      expect(app.getState()).toMatchObject({
        cloudUser: null,
        connectionSettled: true,
        statusMessage: `Dravolin connection failed: ${sentence}`,
        toast: { kind: "error", message: toast },
      });
      expect(gateway.signIns).toBe(1);

      // Tried again after 5 s, then 10 s; a repeated failure does not repeat the report.
      app.getState().setStatusMessage("Something else");
      await vi.advanceTimersByTimeAsync(4_999);
      expect(gateway.signIns).toBe(1);
      await vi.advanceTimersByTimeAsync(1);
      expect(gateway.signIns).toBe(2);
      await vi.advanceTimersByTimeAsync(10_000);
      expect(gateway.signIns).toBe(3);
      expect(app.getState().statusMessage).toBe("Something else");

      // The cloud answers again: the user arrives and the retries stop.
      gateway.signInAnswer = () => succeeded({ uid: "anon-9", isAnonymous: true });
      await vi.advanceTimersByTimeAsync(20_000);
      expect(app.getState()).toMatchObject({
        cloudUser: { uid: "anon-9" },
        statusMessage: "Dravolin is connected again.",
      });
      await vi.advanceTimersByTimeAsync(600_000);
      expect(gateway.signIns).toBe(4);
    },
  );

  it("the pause between sign-ins grows from 5 s to at most 5 minutes", () => {
    expect([1, 2, 3, 4, 6, 7, 20].map(signInRetryDelayMs)).toEqual([
      5_000, 10_000, 20_000, 40_000, 160_000, 300_000, 300_000,
    ]);
  });

  it("stopping the follow stops the retries", async () => {
    vi.useFakeTimers();
    gateway.signInAnswer = () => failed<CloudUser>({ code: "", message: "down" });
    stop = app.getState().followCloudSignIn();
    await vi.advanceTimersByTimeAsync(0);
    stop();
    await vi.advanceTimersByTimeAsync(600_000);
    expect(gateway.signIns).toBe(1);
  });
});
