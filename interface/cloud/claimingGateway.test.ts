import { describe, expect, it, vi } from "vitest";
import { claimingGateway } from "./claimingGateway";
import { failed, succeeded } from "./model/cloudFailure";
import { claimAnswerFrom, previousUseNotice } from "./model/accountClaim";
import { FakeGateway, deferred, failure } from "./testing/fakeGateway";
import type { CloudResult } from "./model/cloudFailure";
import { readyStore } from "../friends/testing";
import { summonerOf } from "../shell/testing/fixtures";

const CLAIM_NEEDED = "Claim this Riot account with the League client before using it in Dravolin.";

describe("the claiming gateway", () => {
  it.each([
    ["a refusal for an unclaimed account claims once and calls again", "functions/permission-denied", 1, 2],
    ["a document-read code is not a call refusal", "permission-denied", 0, 1],
    ["other failures are the outcome at once", "functions/not-found", 0, 1],
  ])("%s", async (_, code, claims, calls) => {
    const gateway = new FakeGateway();
    gateway.answers.loadVisibleCollections = () => failure(code, CLAIM_NEEDED);
    let claimed = 0;
    const claiming = claimingGateway(gateway, async () => {
      claimed += 1;
      return succeeded({});
    });
    const result = await claiming.call("loadVisibleCollections", { viewerRiotAccountId: "k" });
    expect(result.ok).toBe(false);
    expect(claimed).toBe(claims);
    expect(gateway.calls).toHaveLength(calls);
  });

  it("a failed claim is the call's outcome, and claimAccount itself is never retried", async () => {
    const gateway = new FakeGateway();
    gateway.answers.loadVisibleCollections = () => failure("functions/permission-denied", CLAIM_NEEDED);
    gateway.answers.claimAccount = () => failure("functions/permission-denied", "proof refused");
    let claims = 0;
    const claiming = claimingGateway(gateway, async () => {
      claims += 1;
      return failed({ code: "", message: "You are not logged in." });
    });
    expect(await claiming.call("loadVisibleCollections", { viewerRiotAccountId: "k" })).toEqual(
      failed({ code: "", message: "You are not logged in." }),
    );
    expect(
      await claiming.call("claimAccount", { summoner: summonerOf("p"), ownershipProof: "token" }),
    ).toEqual(failure("functions/permission-denied", "proof refused"));
    expect(claims).toBe(1);
  });

  it("refusals that arrive together share one claim and one token", async () => {
    const gateway = new FakeGateway();
    const refused = new Set<string>();
    const onceRefused = (name: string) => () => {
      if (refused.has(name)) return succeeded({});
      refused.add(name);
      return failure("functions/permission-denied", CLAIM_NEEDED);
    };
    gateway.answers.loadSharingDashboard = onceRefused("dashboard");
    gateway.answers.loadVisibleCollections = onceRefused("visible");
    const held = deferred<CloudResult<unknown>>();
    gateway.answers.claimAccount = () => held.promise;
    let tokens = 0;
    const app = readyStore(gateway, undefined, async () => `token-${++tokens}`);
    const loads = Promise.all([
      app.getState().loadSharingDashboard(),
      app.getState().loadSharedCollections("load"),
    ]);
    // Both refusals are in before the claim answers.
    await vi.waitFor(() => expect(refused.size).toBe(2));
    held.resolve(succeeded({ accountKey: "k", previousUseAt: null, collection: null }));
    await loads;
    expect(gateway.calls.filter((call) => call.name === "claimAccount")).toHaveLength(1);
    expect(tokens).toBe(1);
  });
});

describe("the claim's answer", () => {
  it("reads the notice time and the collection, tolerating a malformed answer", () => {
    expect(
      claimAnswerFrom({
        accountKey: "k",
        previousUseAt: "2026-05-30T10:00:00.000Z",
        collection: { ownedSkinIds: [1] },
      }),
    ).toEqual({
      accountKey: "k",
      previousUseAt: "2026-05-30T10:00:00.000Z",
      collection: { ownedSkinIds: [1] },
    });
    expect(claimAnswerFrom(null)).toEqual({ accountKey: "", previousUseAt: null, collection: null });
    expect(claimAnswerFrom({ collection: [1], previousUseAt: "" })).toEqual({
      accountKey: "",
      previousUseAt: null,
      collection: null,
    });
  });

  it("words the change of machine calmly, with the local time", () => {
    expect(previousUseNotice("2026-05-30T10:05:00.000Z", "en-US")).toMatch(
      /^This Riot account was last used from another Dravolin installation on May 30, \d{1,2}:05\s?[AP]M\.$/,
    );
  });
});
