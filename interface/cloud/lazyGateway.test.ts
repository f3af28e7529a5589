import { describe, expect, it, vi } from "vitest";
import type { CloudUser } from "./cloudGateway";
import { lazyGateway } from "./lazyGateway";
import { succeeded } from "./model/cloudFailure";
import { FakeGateway } from "./testing/fakeGateway";

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((yes, no) => ((resolve = yes), (reject = no)));
  return { promise, resolve, reject };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("lazyGateway", () => {
  it("loads the real gateway once, on first use, and passes every call through", async () => {
    const real = new FakeGateway();
    real.answers.loadVisibleCollections = () => succeeded({ collections: [], complete: true });
    real.documents["stores/list"] = succeeded({ size: 3 });
    const pending = deferred<FakeGateway>();
    const load = vi.fn(() => pending.promise);
    const gateway = lazyGateway(load);
    expect(load).not.toHaveBeenCalled();

    const calls = Promise.all([
      gateway.signInAnonymously(),
      gateway.call("loadVisibleCollections", { viewerRiotAccountId: "k" }),
      gateway.readDocument("stores/list"),
    ]);
    pending.resolve(real);
    const [signIn, call, read] = await calls;
    expect(load).toHaveBeenCalledTimes(1);
    expect(signIn).toEqual(succeeded({ uid: "anon-1", isAnonymous: true }));
    expect(call).toEqual(succeeded({ collections: [], complete: true }));
    expect(read).toEqual(succeeded({ size: 3 }));
    expect(real.calls).toEqual([{ name: "loadVisibleCollections", data: { viewerRiotAccountId: "k" } }]);
    expect(await gateway.signOut()).toEqual(succeeded(undefined));
    expect(real.signOuts).toBe(1);
  });

  it("fails every call with the loading error and reports no user when the SDK cannot be loaded", async () => {
    const gateway = lazyGateway(() => Promise.reject(new Error("Importing a module script failed.")));
    const failure = { ok: false, failure: { code: "", message: "Importing a module script failed." } };
    const users: Array<CloudUser | null> = [];
    gateway.onUserChanged((user) => users.push(user));
    expect(await gateway.signInAnonymously()).toEqual(failure);
    expect(await gateway.call("loadSharingDashboard", { viewerRiotAccountId: "k" })).toEqual(failure);
    expect(await gateway.readDocument("stores/list")).toEqual(failure);
    expect(await gateway.signOut()).toEqual(failure);
    expect(users).toEqual([null]);
  });

  it("subscribes a user listener once loaded, and not at all when it stopped listening before", async () => {
    const real = new FakeGateway();
    const gateway = lazyGateway(async () => real);
    const kept: Array<CloudUser | null> = [];
    const dropped: Array<CloudUser | null> = [];
    const stopKept = gateway.onUserChanged((user) => kept.push(user));
    gateway.onUserChanged((user) => dropped.push(user))();
    await settle();
    real.report({ uid: "anon-2", isAnonymous: true });
    stopKept();
    real.report(null);
    expect(kept).toEqual([null, { uid: "anon-2", isAnonymous: true }]);
    expect(dropped).toEqual([]);
  });
});
