import { beforeEach, describe, expect, it, vi } from "vitest";
import type { Catalog } from "../catalog/catalogTypes";
import { collectionOf } from "../shell/testing/fixtures";
import { createAppStore, readStoredState, type AppStore } from "../shell/store";
import { failed, succeeded } from "./model/cloudFailure";
import { FakeGateway, failure } from "./testing/fakeGateway";

let gateway: FakeGateway;
let app: AppStore;

beforeEach(() => {
  localStorage.clear();
  gateway = new FakeGateway();
  app = createAppStore(readStoredState(), () => gateway);
  app.setState({
    cloudUser: { uid: "new-session", isAnonymous: true },
    catalog: { version: "15.23.1" } as Catalog,
    localCollection: collectionOf("ahri-puuid", {
      championMasteryLevels: undefined,
      ownedChromaIdsBySkinId: undefined,
    }),
    accountIdentity: "ahri-puuid",
  });
});

const DASHBOARD_FAILURE =
  "functions/permission-denied: This Riot account is connected to another Dravolin session.";

describe("re-claiming an account", () => {
  it("uploads the local collection, reloads the dashboard and then the friends' collections", async () => {
    gateway.answers.syncCollection = () => succeeded({ displayName: "Ahri Main#EUW" });
    gateway.answers.loadVisibleCollections = () =>
      succeeded({ collections: [{ accountKey: "f", displayName: "Friend" }] });
    const reload = vi.fn(async () => {
      expect(app.getState()).toMatchObject({
        uploading: true,
        statusMessage: "Reconnecting this Riot account to the current Dravolin session.",
      });
      return true;
    });
    await app.getState().reclaimAccount(reload, DASHBOARD_FAILURE);
    expect(gateway.calls[0]?.data).toEqual({
      summoner: {
        summoner_id: 1001,
        puuid: "ahri-puuid",
        display_name: "Ahri Main#EUW",
        game_name: "Ahri Main",
        tag_line: "EUW",
        profile_icon_id: 29,
      },
      ownedSkinIds: [103001, 103002],
      ownedChromaIdsBySkinId: {},
      championMasteryLevels: {},
      catalogVersion: "15.23.1",
    });
    expect(reload).toHaveBeenCalledOnce();
    expect(app.getState()).toMatchObject({
      uploading: false,
      statusMessage: "Friend access refreshed for this Riot account.",
    });
    expect(app.getState().sharedCollections).toHaveLength(1);
  });

  it("when the second dashboard load fails, its own report stands", async () => {
    gateway.answers.syncCollection = () => succeeded({});
    const reload = async () => {
      app.getState().setStatusMessage(`Access refresh failed: ${DASHBOARD_FAILURE}`);
      return false;
    };
    await app.getState().reclaimAccount(reload, DASHBOARD_FAILURE);
    expect(app.getState().statusMessage).toBe(`Access refresh failed: ${DASHBOARD_FAILURE}`);
    expect(gateway.calls.map((call) => call.name)).toEqual(["syncCollection"]);
  });

  it.each([
    [
      failure("functions/resource-exhausted", "This Riot account has changed sessions too often today."),
      "This Riot account has changed sessions too often today.",
      "Sync limit reached",
    ],
    [failed({ code: "", message: "" }), DASHBOARD_FAILURE, "Cloud permission denied"],
  ])("a refused re-claim is reported with its text (%#)", async (answer, text, toast) => {
    gateway.answers.syncCollection = () => answer;
    const reload = vi.fn(async () => true);
    await app.getState().reclaimAccount(reload, DASHBOARD_FAILURE);
    expect(reload).not.toHaveBeenCalled();
    expect(app.getState()).toMatchObject({
      uploading: false,
      statusMessage: `Access refresh failed: ${text}`,
      toast: { kind: "error", message: toast },
    });
  });
});
