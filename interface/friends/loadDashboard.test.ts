import { beforeEach, describe, expect, it, vi } from "vitest";
import { accountKeyOf } from "../cloud/model/accountKey";
import { succeeded } from "../cloud/model/cloudFailure";
import { deferred, FakeGateway, failure } from "../cloud/testing/fakeGateway";
import { runningStatus, summonerOf } from "../shell/testing/fixtures";
import type { LeagueFriend } from "../shell/hostRecords";
import { OWN_PUUID, readyStore } from "./testing";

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

  it("re-claims the account once on a refusal; a second refusal is an access refresh failure", async () => {
    const app = readyStore(gateway);
    const refusal = "This Riot account is connected to another Dravolin session.";
    gateway.answers.loadSharingDashboard = () => failure("functions/permission-denied", refusal);
    gateway.answers.syncCollection = () => succeeded({ displayName: "Ahri Main#EUW" });
    expect(await app.getState().loadSharingDashboard()).toBe(false);
    expect(gateway.calls.map((call) => call.name)).toEqual([
      "loadSharingDashboard",
      "syncCollection",
      "loadSharingDashboard",
    ]);
    expect(app.getState()).toMatchObject({
      statusMessage: `Access refresh failed: ${refusal}`,
      toast: { kind: "error", message: "Access refresh failed" },
      dashboardLoading: false,
      uploading: false,
    });
  });

  it("after a re-claim the dashboard and the friends' collections load", async () => {
    const app = readyStore(gateway);
    let refused = false;
    gateway.answers.loadSharingDashboard = () => {
      if (refused) return succeeded({ isCloudRegistered: true });
      refused = true;
      return failure("functions/permission-denied", "owned elsewhere");
    };
    gateway.answers.syncCollection = () => succeeded({});
    gateway.answers.loadVisibleCollections = () =>
      succeeded({ collections: [{ accountKey: "k", displayName: "Vi" }] });
    expect(await app.getState().loadSharingDashboard()).toBe(true);
    expect(app.getState()).toMatchObject({
      sharingDashboard: { isCloudRegistered: true },
      sharedCollections: [{ id: "shared:k", displayName: "Vi" }],
      statusMessage: "Friend access refreshed for this Riot account.",
    });
  });
});
