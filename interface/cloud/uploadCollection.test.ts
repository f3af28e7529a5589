import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Catalog } from "../catalog/catalogTypes";
import type { CollectionSnapshot } from "../shell/hostRecords";
import { runningStatus, summonerOf } from "../shell/testing/fixtures";
import { storeFromStorage } from "../app/testing/storeFixture";
import type { AppStore } from "../app/appState";
import { succeeded } from "./model/cloudFailure";
import { FakeGateway, deferred, failure } from "./testing/fakeGateway";

const S = "Updated 2 skins and 1 mastery records for Ahri Main#EUW";
const snapshot: CollectionSnapshot = {
  summoner: summonerOf("ahri-puuid"),
  owned_skin_ids: [103001, 103002],
  owned_chroma_ids_by_skin_id: { "103002": [103010] },
  champion_mastery_levels: { "103": 7 },
};

let gateway: FakeGateway;
let app: AppStore;

beforeEach(() => {
  localStorage.clear();
  vi.spyOn(console, "error").mockImplementation(() => {});
  gateway = new FakeGateway();
  app = storeFromStorage({ cloud: gateway });
  app.setState({
    cloudUser: { uid: "anon-1", isAnonymous: true },
    catalog: { version: "15.23.1" } as Catalog,
  });
});

afterEach(() => vi.restoreAllMocks());

describe("upload after a collection read", () => {
  it("without a cloud user or a catalog nothing is sent", async () => {
    for (const missing of [{ cloudUser: null }, { catalog: null }]) {
      app.setState(missing);
      await app.getState().uploadCollection(snapshot, S);
      expect(app.getState().statusMessage).toBe(`${S}. Dravolin sync is not connected yet.`);
    }
    expect(gateway.calls).toEqual([]);
  });

  it("sends the snapshot, reloads the friends' collections and reports the synced name", async () => {
    const held = deferred<ReturnType<typeof succeeded>>();
    gateway.answers.syncCollection = () => held.promise;
    gateway.answers.loadVisibleCollections = () =>
      succeeded({ collections: [{ accountKey: "k", displayName: "Friend" }] });
    app.setState({ lastSyncError: { at: "2026-01-01T00:00:00.000Z", message: "earlier" } });

    const upload = app.getState().uploadCollection(snapshot, S);
    expect(app.getState()).toMatchObject({
      uploading: true,
      statusMessage: `${S}. Dravolin sync is running in the background.`,
    });
    held.resolve(succeeded({ displayName: "Ahri Main#EUW (cloud)" }));
    await upload;

    expect(gateway.calls[0]).toEqual({
      name: "syncCollection",
      data: {
        summoner: snapshot.summoner,
        ownedSkinIds: [103001, 103002],
        ownedChromaIdsBySkinId: { "103002": [103010] },
        championMasteryLevels: { "103": 7 },
        catalogVersion: "15.23.1",
      },
    });
    expect(gateway.calls[1]?.name).toBe("loadVisibleCollections");
    expect(gateway.calls[1]?.data.viewerRiotAccountId).toMatch(/^[0-9a-f]{64}$/);
    expect(app.getState()).toMatchObject({
      uploading: false,
      syncCounter: 1,
      lastSyncError: null,
      statusMessage: `${S}. Synced Ahri Main#EUW (cloud).`,
      toast: { kind: "success", message: "Sync complete" },
    });
    expect(app.getState().sharedCollections.map((shared) => shared.displayName)).toEqual(["Friend"]);
  });

  it("names the summoner when the cloud gives no name, and reports a failed friends' reload after it", async () => {
    gateway.answers.syncCollection = () => succeeded({});
    gateway.answers.loadVisibleCollections = () => failure("functions/unavailable", "down");
    await app.getState().uploadCollection(snapshot, S);
    expect(app.getState().statusMessage).toBe(
      `${S}. Synced Ahri Main#EUW. Shared collection refresh failed: down.`,
    );
    expect(app.getState().syncCounter).toBe(1);
  });

  it("a refused upload keeps its error with the time, logs it and shows the short text", async () => {
    vi.useFakeTimers({ now: new Date("2026-06-01T08:00:00.000Z"), toFake: ["Date"] });
    gateway.answers.syncCollection = () =>
      failure("functions/resource-exhausted", "Too many collection uploads for this Riot account.");
    await app.getState().uploadCollection(snapshot, S);
    vi.useRealTimers();
    const text = "functions/resource-exhausted: Too many collection uploads for this Riot account.";
    expect(app.getState()).toMatchObject({
      uploading: false,
      syncCounter: 0,
      // The status says what happened; "Copy error" keeps the code for a report.
      statusMessage: `${S}. Sync failed: Too many collection uploads for this Riot account.`,
      toast: { kind: "error", message: "Sync limit reached" },
      lastSyncError: { at: "2026-06-01T08:00:00.000Z", message: text },
    });
    expect(console.error).toHaveBeenCalledWith(
      "Dravolin sync failed",
      expect.objectContaining({ code: "functions/resource-exhausted" }),
    );
  });

  it("an upload overtaken by a full reset ends silently", async () => {
    const held = deferred<ReturnType<typeof succeeded>>();
    gateway.answers.syncCollection = () => held.promise;
    const upload = app.getState().uploadCollection(snapshot, S);
    app.getState().fullReset("League client signed out or no active summoner was detected.");
    expect(app.getState().uploading).toBe(false);
    held.resolve(succeeded({ displayName: "late" }));
    await upload;
    expect(app.getState()).toMatchObject({
      uploading: false,
      syncCounter: 0,
      toast: null,
      statusMessage: "League client signed out or no active summoner was detected.",
    });
  });

  it("an older upload neither reports nor clears the flag of a newer one", async () => {
    const first = deferred<ReturnType<typeof failure>>();
    const second = deferred<ReturnType<typeof succeeded>>();
    const answers = [first.promise, second.promise];
    gateway.answers.syncCollection = () => answers.shift()!;
    gateway.answers.loadVisibleCollections = () => succeeded({ collections: [] });

    const older = app.getState().uploadCollection(snapshot, "first");
    const newer = app.getState().uploadCollection(snapshot, "second");
    first.resolve(failure("functions/internal", "late failure"));
    await older;
    expect(app.getState()).toMatchObject({
      uploading: true,
      lastSyncError: null,
      statusMessage: "second. Dravolin sync is running in the background.",
    });

    second.resolve(succeeded({ displayName: "Ahri" }));
    await newer;
    expect(app.getState()).toMatchObject({
      uploading: false,
      syncCounter: 1,
      statusMessage: "second. Synced Ahri.",
    });
  });

  it("an upload for an account this session has not claimed claims it with the client's proof, then ends with the notice", async () => {
    app = storeFromStorage({ cloud: gateway, proof: () => Promise.resolve("client-token") });
    app.setState({
      cloudUser: { uid: "anon-2", isAnonymous: true },
      catalog: { version: "15.23.1" } as Catalog,
      clientStatus: runningStatus(snapshot.summoner),
    });
    let claimed = false;
    gateway.answers.syncCollection = () =>
      claimed
        ? succeeded({ displayName: "Ahri Main#EUW" })
        : failure(
            "functions/permission-denied",
            "Claim this Riot account with the League client before using it in Dravolin.",
          );
    gateway.answers.claimAccount = () => {
      claimed = true;
      return succeeded({ accountKey: "k", previousUseAt: "2026-05-30T10:00:00.000Z", collection: null });
    };
    gateway.answers.loadVisibleCollections = () => succeeded({ collections: [] });
    await app.getState().uploadCollection(snapshot, S);
    expect(gateway.calls.map((call) => call.name)).toEqual([
      "syncCollection",
      "claimAccount",
      "syncCollection",
      "loadVisibleCollections",
    ]);
    expect(app.getState().statusMessage).toMatch(
      new RegExp(
        `^${S}\\. Synced Ahri Main#EUW\\. This Riot account was last used from another Dravolin installation on .+\\.$`,
      ),
    );
    expect(app.getState().toast).toMatchObject({ kind: "success", message: "Sync complete" });
  });
});
