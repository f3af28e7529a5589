import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { createAppStore, readStoredState, type AppStore } from "../shell/store";
import { failed } from "./model/cloudFailure";
import type { CloudUser } from "./cloudGateway";
import { FakeGateway, deferred, failure } from "./testing/fakeGateway";

let gateway: FakeGateway;
let app: AppStore;
let stop: () => void;

beforeEach(() => {
  localStorage.clear();
  gateway = new FakeGateway();
  app = createAppStore(readStoredState(), () => gateway);
});

afterEach(() => stop?.());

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
      statusMessage: "Could not reset the previous session: storage locked",
    });
  });

  it.each([
    [
      failure("auth/operation-not-allowed", "Firebase: Error (auth/operation-not-allowed)."),
      "Anonymous auth disabled",
    ],
    [
      failure("auth/network-request-failed", "Firebase: Error (auth/network-request-failed)."),
      "network-request-failed",
    ],
    [failed<CloudUser>({ code: "", message: "no cloud project" }), "Cloud sign-in failed"],
  ])(
    "a failed sign-in settles the connection without a user and is not retried (%#)",
    async (answer, toast) => {
      gateway.signInAnswer = () => answer;
      stop = app.getState().followCloudSignIn();
      await settle();
      const message = answer.ok ? "" : answer.failure.message;
      expect(app.getState()).toMatchObject({
        cloudUser: null,
        connectionSettled: true,
        statusMessage: `Dravolin connection failed: ${message}`,
        toast: { kind: "error", message: toast },
      });
      expect(gateway.signIns).toBe(1);
    },
  );
});
