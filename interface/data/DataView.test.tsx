import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Catalog, SkinRecord } from "../catalog/catalogTypes";
import { succeeded } from "../cloud/model/cloudFailure";
import { FakeGateway, failure } from "../cloud/testing/fakeGateway";
import type { CollectionSnapshot } from "../shell/hostRecords";
import type { AppStore } from "../app/appState";
import { storeFromStorage } from "../app/testing/storeFixture";
import { AppStoreProvider } from "../shell/storeContext";
import { collectionOf, runningStatus, summonerOf } from "../shell/testing/fixtures";
import { DataView } from "./DataView";

const PUUID = "ahri-puuid";
const snapshot: CollectionSnapshot = {
  summoner: summonerOf(PUUID),
  owned_skin_ids: [103001],
  owned_chroma_ids_by_skin_id: {},
  champion_mastery_levels: {},
};
const catalog = {
  version: "15.23.1",
  skins: [103000, 103001, 103002].map(
    (id) => ({ id, num: id % 1000, displayName: `Skin ${id}`, championName: "Ahri" }) as SkinRecord,
  ),
} as unknown as Catalog;

let gateway: FakeGateway;
let app: AppStore;

beforeEach(() => {
  localStorage.clear();
  vi.spyOn(console, "error").mockImplementation(() => {});
  gateway = new FakeGateway();
  app = storeFromStorage({ cloud: gateway });
  render(
    <AppStoreProvider store={app}>
      <DataView />
    </AppStoreProvider>,
  );
});

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const tiles = () =>
  Object.fromEntries(
    [...document.querySelectorAll(".data-tile")].map((tile) => [
      tile.querySelector("dt")?.textContent,
      tile.querySelector("dd")?.textContent,
    ]),
  );

describe("Data tab", () => {
  it("without a collection, then with one loaded and the client signed in", () => {
    expect(tiles()).toEqual({
      "Your collection": "Not synced",
      Client: "Checking",
      "Sync service": "Connecting",
      "Riot account": "No active account",
    });
    act(() =>
      app.setState({
        catalog,
        localCollection: collectionOf(PUUID, { ownedSkinIds: [103000, 103001] }),
        clientStatus: runningStatus(summonerOf(PUUID, { display_name: "Ahri Main#EUW" })),
        cloudUser: { uid: "anon-1", isAnonymous: true },
        connectionSettled: true,
      }),
    );
    expect(tiles()).toEqual({
      "Your collection": "1/2",
      Client: "Connected (Ahri Main#EUW)",
      "Sync service": "Ready",
      "Riot account": "Ahri Main#EUW",
    });
  });

  it("keeps a failed upload's error until an upload succeeds", async () => {
    act(() =>
      app.setState({ catalog, cloudUser: { uid: "anon-1", isAnonymous: true }, connectionSettled: true }),
    );
    gateway.answers.syncCollection = () => failure("resource-exhausted", "Too many syncs today.");
    await act(() => app.getState().uploadCollection(snapshot, "Updated 1 skin"));

    expect(tiles()["Sync service"]).toBe("Last sync failed");
    const banner = screen.getByRole("region", { name: "Last sync error" });
    expect(banner.textContent).toContain("resource-exhausted: Too many syncs today.");
    const at = app.getState().lastSyncError!.at;
    expect(banner.querySelector("time")?.getAttribute("datetime")).toBe(at);

    gateway.answers.syncCollection = () => succeeded({ displayName: "Ahri Main#EUW" });
    gateway.answers.loadVisibleCollections = () => succeeded({ collections: [] });
    await act(() => app.getState().uploadCollection(snapshot, "Updated 1 skin"));
    expect(tiles()["Sync service"]).toBe("Ready");
    expect(screen.queryByRole("region", { name: "Last sync error" })).toBeNull();
  });

  describe("Copy error", () => {
    const error = { at: "2026-05-02T09:05:00.000Z", message: "unavailable: The service is down." };
    const writeText = vi.fn<(text: string) => Promise<void>>();
    beforeEach(() => {
      Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
      // The older web views' copy command, tried when the platform write refuses, refuses too.
      Object.defineProperty(document, "execCommand", { value: () => false, configurable: true });
      writeText.mockReset();
      act(() => app.setState({ lastSyncError: error }));
    });

    it.each<[string, () => Promise<void>, { kind: string; message: string }]>([
      ["copied", () => Promise.resolve(), { kind: "success", message: "Cloud error copied" }],
      [
        "refused",
        () => Promise.reject(new DOMException("Write permission denied.")),
        { kind: "error", message: "Write permission denied." },
      ],
      [
        "refused without a message",
        () => Promise.reject(new DOMException("")),
        { kind: "error", message: "Copy failed" },
      ],
    ])("%s", async (_name, outcome, toast) => {
      writeText.mockImplementation(outcome);
      await act(async () => fireEvent.click(screen.getByRole("button", { name: "Copy error" })));
      expect(writeText).toHaveBeenCalledWith("[2026-05-02T09:05:00.000Z] unavailable: The service is down.");
      expect(app.getState().toast).toEqual(toast);
    });
  });
});
