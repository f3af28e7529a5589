import { describe, expect, it } from "vitest";
import type { SkinRecord } from "../catalog/catalogTypes";
import type { LcuStatus } from "../shell/hostRecords";
import { collectionOf, runningStatus, summonerOf } from "../shell/testing/fixtures";
import { dataTiles, type DataTileInputs } from "./dataTiles";
import { syncErrorClipboardText, syncErrorTime } from "./syncErrorText";

const skin = (id: number, displayName: string, championName = "Ahri") =>
  ({ id, num: id % 1000, displayName, championName }) as SkinRecord;

/** Two base looks (number 0, and one named like its champion) and three real skins. */
const catalog = {
  skins: [
    skin(103000, "Ahri"),
    skin(103001, "Dynasty Ahri"),
    skin(103002, "Midnight Ahri"),
    skin(103003, "Foxfire Ahri"),
    skin(103099, "Ahri"),
  ],
};

const offline: LcuStatus = {
  is_running: false,
  port: null,
  install_dir: null,
  summoner: null,
  message: "",
  summoner_unknown: false,
};

const none: DataTileInputs = {
  catalog: null,
  localCollection: null,
  clientStatus: null,
  clientName: "",
  uploading: false,
  lastSyncError: null,
  signedInToCloud: false,
  connectionSettled: false,
};

const valueOf = (label: string, inputs: Partial<DataTileInputs>) =>
  dataTiles({ ...none, ...inputs }, (n) => n.toLocaleString("en-US")).find((tile) => tile.label === label)
    ?.value;

describe("Data tab tiles", () => {
  it("are the four metrics in order", () => {
    expect(dataTiles(none).map((tile) => tile.label)).toEqual([
      "Your collection",
      "Client",
      "Sync service",
      "Riot account",
    ]);
  });

  it.each<[string, Partial<DataTileInputs>, string]>([
    ["no collection, catalog loaded", { catalog }, "Not synced"],
    ["collection, no catalog yet", { localCollection: collectionOf("a") }, "Not synced"],
    [
      "base skins are left out of both figures",
      { catalog, localCollection: collectionOf("a", { ownedSkinIds: [103000, 103001, 103099] }) },
      "1/3",
    ],
    [
      "only base skins owned",
      { catalog, localCollection: collectionOf("a", { ownedSkinIds: [103000, 103099] }) },
      "0/3",
    ],
    [
      "owned ids outside the catalog do not count",
      { catalog, localCollection: collectionOf("a", { ownedSkinIds: [103002, 999001] }) },
      "1/3",
    ],
  ])("Your collection: %s", (_name, inputs, value) => {
    expect(valueOf("Your collection", inputs)).toBe(value);
  });

  it("groups the digits the way the user's locale does", () => {
    const big = {
      skins: Array.from({ length: 2500 }, (_, i) => ({ ...skin(900000 + i, `Skin ${i}`), num: 1 })),
    };
    const owned = collectionOf("a", { ownedSkinIds: big.skins.slice(0, 1234).map((s) => s.id) });
    const tile = (format: (n: number) => string) =>
      dataTiles({ ...none, catalog: big, localCollection: owned }, format)[0]?.value;
    expect(tile((n) => n.toLocaleString("en-US"))).toBe("1,234/2,500");
    expect(tile((n) => n.toLocaleString("de-DE"))).toBe("1.234/2.500");
  });

  it.each<[string, Partial<DataTileInputs>, string]>([
    ["before the first status", {}, "Checking"],
    ["client closed", { clientStatus: offline }, "Offline"],
    [
      "signed in",
      { clientStatus: runningStatus(summonerOf("a")), clientName: "Ahri Main#EUW" },
      "Connected (Ahri Main#EUW)",
    ],
    ["running without a summoner", { clientStatus: runningStatus(null) }, "Connected, signed out"],
  ])("Client: %s", (_name, inputs, value) => {
    expect(valueOf("Client", inputs)).toBe(value);
  });

  const failedUpload = { at: "2026-05-02T09:05:00.000Z", message: "resource-exhausted: too many syncs" };
  it.each<[string, Partial<DataTileInputs>, string]>([
    [
      "uploading wins over an earlier failure",
      { uploading: true, lastSyncError: failedUpload, signedInToCloud: true },
      "Syncing",
    ],
    ["a failed upload", { lastSyncError: failedUpload, signedInToCloud: true }, "Last sync failed"],
    ["signed in", { signedInToCloud: true, connectionSettled: true }, "Ready"],
    ["sign-in settled without a user", { connectionSettled: true }, "Offline"],
    ["still signing in", {}, "Connecting"],
  ])("Sync service: %s", (_name, inputs, value) => {
    expect(valueOf("Sync service", inputs)).toBe(value);
  });

  it.each<[string, Partial<DataTileInputs>, string]>([
    ["the client's name first", { clientName: "Lux#NA1", localCollection: collectionOf("a") }, "Lux#NA1"],
    ["the collection's name with the client closed", { localCollection: collectionOf("a") }, "Ahri Main#EUW"],
    ["nobody", {}, "No active account"],
  ])("Riot account: %s", (_name, inputs, value) => {
    expect(valueOf("Riot account", inputs)).toBe(value);
  });
});

describe("last sync error texts", () => {
  it("copies the stored time in brackets, then the message", () => {
    expect(syncErrorClipboardText({ at: "2026-05-02T09:05:00.000Z", message: "unavailable: down" })).toBe(
      "[2026-05-02T09:05:00.000Z] unavailable: down",
    );
  });

  it("shows month, day and time with two-digit minutes, in the locale given", () => {
    const at = new Date(2026, 4, 2, 9, 5).toISOString();
    expect(syncErrorTime(at, "en-US")).toBe("May 2, 9:05 AM");
    expect(syncErrorTime(at, "de-DE")).toBe("2. Mai, 9:05");
    expect(syncErrorTime("not a time", "en-US")).toBe("not a time");
  });
});
