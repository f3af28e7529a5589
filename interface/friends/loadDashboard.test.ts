import { beforeEach, describe, expect, it, vi } from "vitest";
import { accountKeyOf } from "../cloud/model/accountKey";
import { succeeded } from "../cloud/model/cloudFailure";
import { deferred, FakeGateway, failure } from "../cloud/testing/fakeGateway";
import { runningStatus, summonerOf } from "../shell/testing/fixtures";
import type { LeagueFriend } from "../shell/hostRecords";
import { CLIENT_TOKEN, OWN_PUUID, readyStore } from "./testing";

let gateway: FakeGateway;

beforeEach(() => {
  localStorage.clear();
  gateway = new FakeGateway();
});

const dashboardCalls = () => gateway.calls.filter((call) => call.name === "loadSharingDashboard");

function leagueFriend(puuid: string): LeagueFriend {
  return {
    puuid,
    display_name: puuid,
    game_name: null,
    tag_line: null,
    profile_icon_id: null,
    availability: null,
  };
}

describe("loading the sharing dashboard", () => {
  it("sends the collection owner's key with the League friends' keys and shows the answer", async () => {
    const app = readyStore(gateway, async () => [
      leagueFriend(" Jinx-PUUID "),
      leagueFriend(OWN_PUUID.toUpperCase()),
    ]);
    gateway.answers.loadSharingDashboard = () =>
      succeeded({ isCloudRegistered: true, friends: [{ id: "f", ownerDisplayName: "Vi" }] });
    expect(await app.getState().loadSharingDashboard()).toBe(true);
    expect(dashboardCalls()[0]?.data).toEqual({
      viewerRiotAccountId: await accountKeyOf(OWN_PUUID),
      leagueFriendAccountIds: [await accountKeyOf("jinx-puuid")],
    });
    expect(app.getState()).toMatchObject({
      dashboardLoading: false,
      dashboardCacheKey: `uid-a:${OWN_PUUID}`,
      sharingDashboard: { isCloudRegistered: true, friends: [{ ownerDisplayName: "Vi" }] },
    });
  });

  it.each([
    { name: "no cloud user", patch: { cloudUser: null }, status: "Dravolin is still connecting." },
    {
      name: "no local collection",
      patch: { localCollection: null },
      status: "Load or sync this Riot account before managing access.",
    },
    {
      name: "the client on another account",
      patch: { clientStatus: runningStatus(summonerOf("someone-else")) },
      status: "Load Collection for the active Riot account before managing friends.",
    },
  ])("stops with $name", async ({ patch, status }) => {
    const app = readyStore(gateway);
    app.setState({ sharingDashboard: { isCloudRegistered: true } as never, ...patch });
    expect(await app.getState().loadSharingDashboard({ forced: true })).toBe(false);
    expect(app.getState()).toMatchObject({ sharingDashboard: null, statusMessage: status });
    expect(dashboardCalls()).toHaveLength(0);
  });

  it("asks the cloud once per account: a second load joins the first, a cached one is skipped", async () => {
    const app = readyStore(gateway);
    const held = deferred<ReturnType<typeof succeeded>>();
    gateway.answers.loadSharingDashboard = () => held.promise;
    const first = app.getState().loadSharingDashboard();
    const second = app.getState().loadSharingDashboard({ forced: true });
    await vi.waitFor(() => expect(dashboardCalls()).toHaveLength(1));
    expect(app.getState().dashboardLoading).toBe(true);
    held.resolve(succeeded({}));
    expect(await Promise.all([first, second])).toEqual([true, true]);
    await app.getState().loadSharingDashboard();
    expect(dashboardCalls()).toHaveLength(1);
    await app.getState().loadSharingDashboard({ forced: true });
    expect(dashboardCalls()).toHaveLength(2);
  });

  it("drops an answer that arrives after the account changed", async () => {
    const app = readyStore(gateway);
    const held = deferred<ReturnType<typeof succeeded>>();
    gateway.answers.loadSharingDashboard = () => held.promise;
    const load = app.getState().loadSharingDashboard();
    await vi.waitFor(() => expect(dashboardCalls()).toHaveLength(1));
    app.setState({ cloudUser: { uid: "uid-b", isAnonymous: true } });
    held.resolve(succeeded({ isCloudRegistered: true }));
    expect(await load).toBe(false);
    expect(app.getState().sharingDashboard).toBeNull();
  });

  it("goes on without League friends when the client cannot list them", async () => {
    const app = readyStore(gateway, () => Promise.reject("League client lockfile was not found."));
    gateway.answers.loadSharingDashboard = () => succeeded({});
    await app.getState().loadSharingDashboard();
    expect(app.getState().statusMessage).toBe(
      "League friend sync failed: League client lockfile was not found.",
    );
    expect(dashboardCalls()[0]?.data.leagueFriendAccountIds).toEqual([]);
  });

  const CLAIM_NEEDED = "Claim this Riot account with the League client before using it in Dravolin.";

  it("claims the account with the League client's proof once on a refusal and loads again", async () => {
    const app = readyStore(gateway);
    let refused = false;
    gateway.answers.loadSharingDashboard = () => {
      if (refused) return succeeded({ isCloudRegistered: true });
      refused = true;
      return failure("functions/permission-denied", CLAIM_NEEDED);
    };
    gateway.answers.claimAccount = () =>
      succeeded({ accountKey: "k", previousUseAt: null, collection: null });
    expect(await app.getState().loadSharingDashboard()).toBe(true);
    expect(gateway.calls.map((call) => call.name)).toEqual([
      "loadSharingDashboard",
      "claimAccount",
      "loadSharingDashboard",
    ]);
    expect(gateway.calls[1]?.data).toEqual({ summoner: summonerOf(OWN_PUUID), ownershipProof: CLIENT_TOKEN });
    expect(app.getState().sharingDashboard).toMatchObject({ isCloudRegistered: true });
    expect(JSON.stringify(app.getState())).not.toContain(CLIENT_TOKEN);
  });

  it("a second refusal is an access refresh failure, without a second claim", async () => {
    const app = readyStore(gateway);
    gateway.answers.loadSharingDashboard = () => failure("functions/permission-denied", CLAIM_NEEDED);
    gateway.answers.claimAccount = () =>
      succeeded({ accountKey: "k", previousUseAt: null, collection: null });
    expect(await app.getState().loadSharingDashboard()).toBe(false);
    expect(gateway.calls.map((call) => call.name)).toEqual([
      "loadSharingDashboard",
      "claimAccount",
      "loadSharingDashboard",
    ]);
    expect(app.getState()).toMatchObject({
      statusMessage: `Access refresh failed: ${CLAIM_NEEDED}`,
      toast: { kind: "error", message: "Access refresh failed" },
      dashboardLoading: false,
    });
  });

  it.each([
    [
      "the cloud refuses the proof",
      () => Promise.resolve(CLIENT_TOKEN),
      "The League client's proof of this Riot account was not accepted.",
    ],
    [
      "the client gives none",
      () => Promise.reject("LCU returned 404 Not Found for /entitlements/v1/token. You are not logged in."),
      "LCU returned 404 Not Found for /entitlements/v1/token. You are not logged in.",
    ],
  ])("a claim that fails when %s is the access refresh failure", async (_, proof, text) => {
    const app = readyStore(gateway, undefined, proof);
    gateway.answers.loadSharingDashboard = () => failure("functions/permission-denied", CLAIM_NEEDED);
    gateway.answers.claimAccount = () =>
      failure(
        "functions/permission-denied",
        "The League client's proof of this Riot account was not accepted.",
      );
    expect(await app.getState().loadSharingDashboard()).toBe(false);
    expect(app.getState().statusMessage).toBe(`Access refresh failed: ${text}`);
    expect(dashboardCalls()).toHaveLength(1);
  });

  it("tells once that the account was last used from another installation", async () => {
    const app = readyStore(gateway);
    let refused = false;
    gateway.answers.loadSharingDashboard = () => {
      if (refused) return succeeded({ isCloudRegistered: true });
      refused = true;
      return failure("functions/permission-denied", CLAIM_NEEDED);
    };
    gateway.answers.claimAccount = () =>
      succeeded({ accountKey: "k", previousUseAt: "2026-05-30T10:00:00.000Z", collection: null });
    await app.getState().loadSharingDashboard();
    expect(app.getState().statusMessage).toMatch(
      /^This Riot account was last used from another Dravolin installation on .*30.*\.$/,
    );
  });
});
