import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { accountStateKey } from "../shell/persistence/keys";
import { collectionOf, runningStatus, store as storeValue, summonerOf } from "../shell/testing/fixtures";
import { storeFromStorage } from "../app/testing/storeFixture";
import type { AppStore } from "../app/appState";
import { accountKeyOf } from "./model/accountKey";
import { failed, succeeded, type CloudResult } from "./model/cloudFailure";
import type { CloudDocument } from "./cloudGateway";
import { followOwnCloudCollection } from "./ownCloudCollection";
import { FakeGateway, deferred } from "./testing/fakeGateway";

const PUUID = "ahri-puuid";
let gateway: FakeGateway;
let app: AppStore;
let stop: () => void;
let key: string;

beforeEach(async () => {
  localStorage.clear();
  gateway = new FakeGateway();
  key = await accountKeyOf(PUUID);
});

afterEach(() => stop?.());

/** Waits until the flow has read `count` documents, then lets their answers apply. */
async function settle(count = 2) {
  await vi.waitFor(() => expect(gateway.reads.length).toBeGreaterThanOrEqual(count));
  await new Promise((resolve) => setTimeout(resolve, 0));
}

const proofs: string[] = [];

function start() {
  app = storeFromStorage({
    cloud: gateway,
    proof: async () => {
      proofs.push("client-token");
      return "client-token";
    },
  });
  stop = followOwnCloudCollection(app, gateway, () => true);
  app.setState({ cloudUser: { uid: "me", isAnonymous: true } });
  app.getState().applyClientStatus(runningStatus(summonerOf(PUUID)));
}

function cloudDocuments(owner: { account: string; collection: string }) {
  gateway.documents[`riotAccounts/${key}`] = succeeded({ ownerUid: owner.account });
  gateway.documents[`riotCollections/${key}`] = succeeded({
    ownerUid: owner.collection,
    riotDisplayName: "Ahri Main#EUW",
    ownedSkinIds: [103005],
    syncedAt: "2026-05-30T10:00:00.000Z",
  });
}

describe("the account's own cloud collection", () => {
  it("on a machine without it, takes the cloud collection and names it", async () => {
    cloudDocuments({ account: "me", collection: "me" });
    start();
    await settle();
    expect(app.getState()).toMatchObject({
      accountIdentity: PUUID,
      localCollection: { puuid: PUUID, ownedSkinIds: [103005], updatedAt: "2026-05-30T10:00:00.000Z" },
      statusMessage: "Loaded cloud collection for Ahri Main#EUW.",
    });
    expect(JSON.parse(localStorage.getItem(accountStateKey(PUUID))!).collection.ownedSkinIds).toEqual([
      103005,
    ]);
  });

  it("a machine that holds the account's collection keeps its own", async () => {
    storeValue("dravolin:local-collection:v1", collectionOf(PUUID, { ownedSkinIds: [1] }));
    cloudDocuments({ account: "me", collection: "me" });
    start();
    await settle();
    expect(app.getState().localCollection?.ownedSkinIds).toEqual([1]);
    expect(app.getState().statusMessage).toBe("Idle");
  });

  it("nothing is taken when the collection belongs to an earlier session", async () => {
    cloudDocuments({ account: "me", collection: "earlier" });
    start();
    await settle(2);
    expect(app.getState()).toMatchObject({
      localCollection: null,
      accountIdentity: "",
      statusMessage: "Idle",
    });
    expect(gateway.calls).toEqual([]);
  });

  it("a refused read (another session holds it, or nobody) claims the account with the client's proof and takes the answer's collection", async () => {
    gateway.documents[`riotAccounts/${key}`] = failed({
      code: "permission-denied",
      message: "Missing or insufficient permissions.",
    });
    gateway.answers.claimAccount = () =>
      succeeded({
        accountKey: key,
        previousUseAt: "2026-05-30T10:00:00.000Z",
        collection: {
          riotDisplayName: "Ahri Main#EUW",
          ownedSkinIds: [103005],
          syncedAt: "2026-05-30T10:00:00.000Z",
        },
      });
    start();
    await vi.waitFor(() => expect(app.getState().localCollection?.ownedSkinIds).toEqual([103005]));
    expect(gateway.calls.map((call) => [call.name, call.data.ownershipProof])).toEqual([
      ["claimAccount", "client-token"],
    ]);
    expect(gateway.calls[0]?.data.summoner).toEqual(summonerOf(PUUID));
    expect(app.getState().statusMessage).toMatch(
      /^Loaded cloud collection for Ahri Main#EUW\. This Riot account was last used from another Dravolin installation on .+\.$/,
    );
    // The token was used for the call and kept nowhere.
    expect(JSON.stringify(app.getState())).not.toContain("client-token");
    expect(JSON.stringify({ ...localStorage })).not.toContain("client-token");
  });

  it("a claim with nothing stored takes nothing", async () => {
    gateway.documents[`riotAccounts/${key}`] = failed({ code: "permission-denied", message: "denied" });
    gateway.answers.claimAccount = () =>
      succeeded({ accountKey: key, previousUseAt: null, collection: null });
    start();
    await vi.waitFor(() => expect(gateway.calls).toHaveLength(1));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(app.getState()).toMatchObject({ localCollection: null, statusMessage: "Idle" });
  });

  it("an account without a puuid is never claimed", async () => {
    gateway.documents[`riotAccounts/${await accountKeyOf("1234")}`] = failed({
      code: "permission-denied",
      message: "denied",
    });
    app = storeFromStorage({ cloud: gateway, proof: () => Promise.resolve("client-token") });
    stop = followOwnCloudCollection(app, gateway, () => true);
    app.setState({ cloudUser: { uid: "me", isAnonymous: true } });
    app.getState().applyClientStatus(runningStatus({ ...summonerOf(PUUID), puuid: null, summoner_id: 1234 }));
    await settle(1);
    expect(gateway.calls).toEqual([]);
    expect(app.getState().statusMessage).not.toMatch(/failed/);
  });

  it("a claim the client cannot prove is reported", async () => {
    gateway.documents[`riotAccounts/${key}`] = failed({ code: "permission-denied", message: "denied" });
    app = storeFromStorage({
      cloud: gateway,
      proof: () =>
        Promise.reject("LCU returned 404 Not Found for /entitlements/v1/token. You are not logged in."),
    });
    stop = followOwnCloudCollection(app, gateway, () => true);
    app.setState({ cloudUser: { uid: "me", isAnonymous: true } });
    app.getState().applyClientStatus(runningStatus(summonerOf(PUUID)));
    await vi.waitFor(() =>
      expect(app.getState().statusMessage).toMatch(/^Cloud collection check failed: LCU returned 404/),
    );
    expect(gateway.calls).toEqual([]);
  });

  it("a failed read is reported", async () => {
    gateway.documents[`riotAccounts/${key}`] = failed({ code: "unavailable", message: "offline" });
    start();
    await settle(1);
    expect(app.getState().statusMessage).toBe(
      "Cloud collection check failed: Dravolin's cloud cannot be reached. Check your internet connection and try again.",
    );
  });

  it("an answer for an account the client has left is dropped", async () => {
    const held = deferred<CloudResult<CloudDocument | null>>();
    gateway.documents[`riotAccounts/${key}`] = held.promise;
    gateway.documents[`riotCollections/${key}`] = succeeded({ ownerUid: "me", ownedSkinIds: [103005] });
    start();
    app.getState().applyClientStatus(runningStatus(summonerOf("other-puuid")));
    held.resolve(succeeded({ ownerUid: "me" }));
    await settle(2);
    expect(app.getState().localCollection).toBeNull();
  });
});
