import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { emptySlots } from "../builder/model/slotRecord";
import { catalog } from "../builder/model/testing/fixtureCatalog";
import { failedStatusRequest, type CollectionSnapshot, type LcuStatus } from "../shell/hostRecords";
import { accountStateKey, STORAGE_KEYS } from "../shell/persistence/keys";
import { storeFromStorage } from "../app/testing/storeFixture";
import type { AppStore } from "../app/appState";
import { collectionOf, runningStatus, store, stored, summonerOf } from "../shell/testing/fixtures";
import { followCollectionSync } from "./followCollectionSync";
import { NOT_CONNECTED_MESSAGE, SIGNED_OUT_MESSAGE } from "./model/accountTracking";
import { selectCollectionButton } from "./syncSelectors";
import { FakeGateway } from "./testing/fakeGateway";

const A = summonerOf("aaaa-puuid", { summoner_id: 1, display_name: "Ada#EUW" });
const B = summonerOf("bbbb-puuid", { summoner_id: 2, display_name: "Bo#NA1" });
const collectionA = collectionOf("aaaa-puuid", { summonerId: 1, displayName: "Ada#EUW" });
const collectionB = collectionOf("bbbb-puuid", {
  summonerId: 2,
  displayName: "Bo#NA1",
  ownedSkinIds: [1001],
});
const offline: LcuStatus = {
  is_running: false,
  port: null,
  install_dir: null,
  summoner: null,
  message: "League client lockfile was not found. Open the client, log in, then press Update collection.",
  summoner_unknown: false,
};
const signedOut = runningStatus(null);
/** The client runs, but its summoner could not be read (a time-out, a dropped connection). */
const unreadSummoner: LcuStatus = { ...runningStatus(null), summoner_unknown: true };

/** Slots that show whose they are: the first slot names the player `owner`. */
function slotsOf(owner: string) {
  const slots = emptySlots();
  slots[0] = { ...slots[0]!, sourceId: owner, selectedSkinId: 103001, lockSkin: true };
  return slots;
}

function storeAccount(identity: string, collection: unknown, owner: string) {
  store(accountStateKey(identity), { collection, slots: slotsOf(owner), savedLoadouts: [] });
}

/** Seeds the start-up state with A's collection, as an earlier launch would have left it. */
function startWithA() {
  store(STORAGE_KEYS.legacyCollection, collectionA);
  storeAccount("aaaa-puuid", collectionA, "a-slot");
}

type Answer = () => Promise<unknown>;
let answers: Record<string, Answer>;
let invoke: ReturnType<typeof vi.fn>;
let gateway: FakeGateway;
let app: AppStore;
let stopFollowing: () => void;

function begin({ connected = true } = {}) {
  gateway = new FakeGateway();
  app = storeFromStorage({ cloud: gateway });
  if (connected) {
    app.setState({
      cloudUser: { uid: "anon-1", isAnonymous: true },
      connectionSettled: true,
      catalog,
    });
  }
  stopFollowing = followCollectionSync(app);
}

const status = (next: LcuStatus) => app.getState().applyClientStatus(next);
const commands = () => invoke.mock.calls.map(([name]) => name as string);
const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

function snapshotOf(summoner = A): CollectionSnapshot {
  return {
    summoner,
    owned_skin_ids: [103001, 103002, 103003],
    owned_chroma_ids_by_skin_id: { "103002": [103010] },
    champion_mastery_levels: { "103": 7 },
  };
}

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date("2026-12-16T15:00:00.000Z"));
  answers = { lcu_status: () => Promise.resolve(runningStatus(A)) };
  invoke = vi.fn((name: string) => (answers[name] ?? (() => Promise.reject(`Unknown command ${name}`)))());
  window.__DRAVOLIN__ = { invoke };
  vi.spyOn(console, "error").mockImplementation(() => {});
});

afterEach(() => {
  stopFollowing?.();
  delete window.__DRAVOLIN__;
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("account tracking over a sequence of client statuses", () => {
  interface Case {
    readonly name: string;
    readonly setup: () => void;
    readonly statuses: readonly LcuStatus[];
    readonly identity: string;
    readonly status: string;
    readonly toast: string | null;
    /** Player of the first slot in use afterwards ("" for an empty slot). */
    readonly slotOwner: string;
  }
  const cases: Case[] = [
    {
      name: "first launch, signed in, nothing stored",
      setup: () => {},
      statuses: [runningStatus(A)],
      identity: "aaaa-puuid",
      status: "League client is signed in as Ada#EUW. Load Collection to import this Riot account.",
      toast: null,
      slotOwner: "",
    },
    {
      name: "A's state at start and A signed in",
      setup: startWithA,
      statuses: [runningStatus(A)],
      identity: "aaaa-puuid",
      status: "Loaded local Dravolin state for Ada#EUW.",
      toast: null,
      slotOwner: "a-slot",
    },
    {
      name: "A then B, with B stored",
      setup: () => {
        startWithA();
        storeAccount("bbbb-puuid", collectionB, "b-slot");
      },
      statuses: [runningStatus(A), runningStatus(B)],
      identity: "bbbb-puuid",
      status: "Loaded local Dravolin state for Bo#NA1.",
      toast: "League account changed",
      slotOwner: "b-slot",
    },
    {
      name: "A then B, with nothing stored for B: A's collection is the reference",
      setup: startWithA,
      statuses: [runningStatus(A), runningStatus(B)],
      identity: "bbbb-puuid",
      status: "League client switched to Bo#NA1. Load Collection to use this Riot account.",
      toast: "League account changed",
      slotOwner: "",
    },
    {
      name: "A signed out while A's state is loaded",
      setup: startWithA,
      statuses: [runningStatus(A), signedOut],
      identity: "",
      status: SIGNED_OUT_MESSAGE,
      toast: null,
      slotOwner: "",
    },
    {
      name: "A's client closed while A's state is loaded",
      setup: startWithA,
      statuses: [runningStatus(A), offline],
      identity: "",
      status: SIGNED_OUT_MESSAGE,
      toast: null,
      slotOwner: "",
    },
    {
      name: "client offline from the start: the stored state stays",
      setup: startWithA,
      statuses: [offline, offline],
      identity: "aaaa-puuid",
      status: "Idle",
      toast: null,
      slotOwner: "a-slot",
    },
    {
      name: "client running with nobody signed in at the start",
      setup: startWithA,
      statuses: [signedOut],
      identity: "",
      status: SIGNED_OUT_MESSAGE,
      toast: null,
      slotOwner: "",
    },
    {
      name: "signed out and back in with the same account",
      setup: startWithA,
      statuses: [runningStatus(A), signedOut, runningStatus(A)],
      identity: "aaaa-puuid",
      status: "Loaded local Dravolin state for Ada#EUW.",
      toast: "League account changed",
      slotOwner: "a-slot",
    },
    {
      name: "one answer that could not read the summoner is not a sign-out",
      setup: startWithA,
      statuses: [runningStatus(A), unreadSummoner, runningStatus(A)],
      identity: "aaaa-puuid",
      status: "Loaded local Dravolin state for Ada#EUW.",
      toast: null,
      slotOwner: "a-slot",
    },
    {
      name: "one failed status request is not a sign-out",
      setup: startWithA,
      statuses: [runningStatus(A), failedStatusRequest("Bridge closed."), runningStatus(A)],
      identity: "aaaa-puuid",
      status: "Loaded local Dravolin state for Ada#EUW.",
      toast: null,
      slotOwner: "a-slot",
    },
    {
      name: "two answers in a row that could not read the summoner are a sign-out",
      setup: startWithA,
      statuses: [runningStatus(A), unreadSummoner, failedStatusRequest("Bridge closed.")],
      identity: "",
      status: SIGNED_OUT_MESSAGE,
      toast: null,
      slotOwner: "",
    },
    {
      name: "uncertain answers with a certain one between them are not a sign-out",
      setup: startWithA,
      statuses: [runningStatus(A), unreadSummoner, runningStatus(A), unreadSummoner],
      identity: "aaaa-puuid",
      status: "Loaded local Dravolin state for Ada#EUW.",
      toast: null,
      slotOwner: "a-slot",
    },
    {
      name: "a repeated status changes nothing",
      setup: startWithA,
      statuses: [runningStatus(A), runningStatus(A)],
      identity: "aaaa-puuid",
      status: "Loaded local Dravolin state for Ada#EUW.",
      toast: null,
      slotOwner: "a-slot",
    },
  ];

  it.each(cases)("$name", ({ setup, statuses, identity, status: message, toast, slotOwner }) => {
    setup();
    const before = localStorage.getItem(accountStateKey("aaaa-puuid"));
    begin();
    for (const next of statuses) status(next);
    const state = app.getState();
    expect(state.accountIdentity).toBe(identity);
    expect(state.statusMessage).toBe(message);
    expect(state.toast?.message ?? null).toBe(toast);
    expect(state.slots[0]?.sourceId).toBe(slotOwner);
    if (identity === "") {
      expect(state.localCollection).toBeNull();
      // A reset never touches what is stored for the account.
      expect(localStorage.getItem(accountStateKey("aaaa-puuid"))).toBe(before);
    }
  });

  it("a sign-out resets to the Build tab once; the user may then open other tabs", () => {
    startWithA();
    begin();
    status(runningStatus(A));
    app.getState().selectTab("settings");
    status(signedOut);
    expect(app.getState()).toMatchObject({ activeTab: "builder", statusMessage: SIGNED_OUT_MESSAGE });

    app.getState().selectTab("settings");
    status(signedOut);
    status(signedOut);
    expect(app.getState().activeTab).toBe("settings");
  });

  it("a lost cloud connection resets once and keeps the client's account from being switched to", () => {
    startWithA();
    begin();
    status(runningStatus(A));
    app.setState({ cloudUser: null });
    expect(app.getState()).toMatchObject({ accountIdentity: "", statusMessage: NOT_CONNECTED_MESSAGE });

    app.getState().selectTab("about");
    status(runningStatus(A));
    expect(app.getState().activeTab).toBe("about");
    status(runningStatus(B));
    expect(app.getState()).toMatchObject({ accountIdentity: "", localCollection: null });
  });

  it("a switch empties the friends' collections and the builder's typed texts and filters", () => {
    startWithA();
    begin();
    status(runningStatus(A));
    app.getState().setQuery("arcade");
    app.getState().playerFieldChange("slot-2", "typed");
    app.getState().openPicker("slot-1");
    app.setState({ sharedCollections: [{ accountKey: "k" } as never] });
    status(runningStatus(B));
    const state = app.getState();
    expect(state.sharedCollections).toEqual([]);
    expect(state.slotFields).toEqual({});
    expect(state.pickerSlotId).toBeNull();
    expect(state.filters.query).toBe("");
  });
});

describe("the collection read", () => {
  it("keeps the collection, asks for the status again and starts the upload", async () => {
    startWithA();
    answers.sync_local_collection = () => Promise.resolve(snapshotOf(A));
    begin();
    gateway.answers.syncCollection = () => new Promise(() => {});
    status(runningStatus(A));
    expect(selectCollectionButton(app.getState()).text).toBe("Sync Collection");

    const read = app.getState().readCollection("button");
    expect(app.getState()).toMatchObject({
      readingCollection: true,
      statusMessage: "Checking League client",
    });
    expect(selectCollectionButton(app.getState())).toMatchObject({ text: "Syncing", enabled: false });
    expect(stored(STORAGE_KEYS.collectionSyncAttempt)).toBe(Date.now());
    await read;

    const state = app.getState();
    expect(state.readingCollection).toBe(false);
    expect(state.localCollection).toMatchObject({
      puuid: "aaaa-puuid",
      ownedSkinIds: [103001, 103002, 103003],
    });
    expect(state.localCollection?.updatedAt).toBe("2026-12-16T15:00:00.000Z");
    expect(stored(accountStateKey("aaaa-puuid"))).toMatchObject({ collection: state.localCollection });
    // The slots in use stay A's own.
    expect(state.slots[0]?.sourceId).toBe("a-slot");
    expect(commands()).toEqual(["sync_local_collection", "lcu_status"]);
    expect(gateway.calls[0]).toMatchObject({
      name: "syncCollection",
      data: { ownedSkinIds: [103001, 103002, 103003] },
    });
    expect(state.statusMessage).toBe(
      "Updated 3 skins and 1 mastery records for Ada#EUW, with chromas on 1 skins. Dravolin sync is running in the background.",
    );
  });

  it("a read that returns another account switches to that account's stored state first", async () => {
    startWithA();
    storeAccount("bbbb-puuid", collectionB, "b-slot");
    answers.sync_local_collection = () => Promise.resolve(snapshotOf(B));
    begin();
    status(runningStatus(A));
    await app.getState().readCollection("button");
    const state = app.getState();
    expect(state.accountIdentity).toBe("bbbb-puuid");
    expect(state.localCollection?.ownedSkinIds).toEqual([103001, 103002, 103003]);
    expect(state.slots[0]?.sourceId).toBe("b-slot");
    // A's record kept A's collection and slots.
    expect(stored(accountStateKey("aaaa-puuid"))).toMatchObject({ collection: collectionA });
  });

  it("own-collection slots lose their picks when the collection in use was another account's", async () => {
    answers.sync_local_collection = () => Promise.resolve(snapshotOf(B));
    begin();
    const slots = slotsOf("self");
    slots[1] = { ...slots[1]!, sourceId: "friend-1", selectedSkinId: 1001 };
    app.setState({ localCollection: collectionA, slots });
    await app.getState().readCollection("button");
    const [own, friend] = app.getState().slots;
    expect(own).toMatchObject({ sourceId: "self", selectedSkinId: null, lockSkin: false });
    expect(friend).toMatchObject({ sourceId: "friend-1", selectedSkinId: 1001 });
  });

  it("a failed read shows the host's text and still starts the wait", async () => {
    answers.sync_local_collection = () =>
      Promise.reject(
        "League client lockfile was not found. Open the client, log in, then press Update collection.",
      );
    begin();
    status(runningStatus(A));
    await app.getState().readCollection("button");
    expect(app.getState()).toMatchObject({
      readingCollection: false,
      localCollection: null,
      statusMessage:
        "League client lockfile was not found. Open the client, log in, then press Update collection.",
      toast: { kind: "error", message: "Sync failed" },
    });

    vi.setSystemTime(Date.now() + 10_000);
    await app.getState().readCollection("button");
    expect(app.getState()).toMatchObject({
      statusMessage: "Please wait 35s before syncing this collection again.",
      toast: { kind: "error", message: "Sync cooldown" },
    });
    expect(commands().filter((name) => name === "sync_local_collection")).toHaveLength(1);
  });

  it("a failure without text reads as Update failed", async () => {
    answers.sync_local_collection = () => Promise.reject("");
    begin();
    await app.getState().readCollection("button");
    expect(app.getState().statusMessage).toBe("Update failed");
  });

  it.each([
    [
      "a read runs",
      { readingCollection: true },
      "Collection sync is already running.",
      "Sync already running",
    ],
    ["an upload runs", { uploading: true }, "Collection sync is already running.", "Sync already running"],
    [
      "no cloud user yet",
      { cloudUser: null },
      "Dravolin is still connecting. Try again in a moment.",
      "Dravolin connecting",
    ],
  ])("refuses while %s", async (_, patch, message, toast) => {
    answers.sync_local_collection = () => Promise.resolve(snapshotOf(A));
    begin();
    app.setState(patch);
    await app.getState().readCollection("button");
    expect(app.getState()).toMatchObject({
      statusMessage: message,
      toast: { kind: "error", message: toast },
    });
    expect(commands()).not.toContain("sync_local_collection");
    expect(stored(STORAGE_KEYS.collectionSyncAttempt)).toBeUndefined();
  });

  it("the wait counts from the stored attempt time, rounded up", async () => {
    store(STORAGE_KEYS.collectionSyncAttempt, Date.now() - 44_200);
    begin();
    await app.getState().readCollection("button");
    expect(app.getState().statusMessage).toBe("Please wait 1s before syncing this collection again.");
  });

  it("a sign-out during a read keeps its result for the account it names, beside its slots", async () => {
    startWithA();
    let answer!: (snapshot: CollectionSnapshot) => void;
    answers.sync_local_collection = () => new Promise((resolve) => (answer = resolve));
    begin();
    status(runningStatus(A));
    const read = app.getState().readCollection("button");
    status(signedOut);
    // The read is never cancelled: the button stays busy until the client has answered.
    expect(app.getState().readingCollection).toBe(true);
    answer(snapshotOf(A));
    await read;
    expect(app.getState()).toMatchObject({
      accountIdentity: "",
      localCollection: null,
      readingCollection: false,
      statusMessage:
        "Updated 3 skins and 1 mastery records for Ada#EUW, with chromas on 1 skins. The League client signed out before the read ended; the collection is kept for that Riot account.",
    });
    expect(gateway.calls).toEqual([]);
    const record = stored(accountStateKey("aaaa-puuid")) as {
      collection: { ownedSkinIds: number[] };
      slots: { sourceId: string }[];
    };
    expect(record.collection.ownedSkinIds).toEqual([103001, 103002, 103003]);
    expect(record.slots[0]?.sourceId).toBe("a-slot");

    // Back in, A's state is in use with the collection that was read.
    status(runningStatus(A));
    expect(app.getState().localCollection?.ownedSkinIds).toEqual([103001, 103002, 103003]);
    expect(app.getState().slots[0]?.sourceId).toBe("a-slot");
  });

  it("a read that ends after the same account signed back in is applied as usual", async () => {
    startWithA();
    let answer!: (snapshot: CollectionSnapshot) => void;
    answers.sync_local_collection = () => new Promise((resolve) => (answer = resolve));
    begin();
    status(runningStatus(A));
    const read = app.getState().readCollection("button");
    status(signedOut);
    status(runningStatus(A));
    answer(snapshotOf(A));
    await read;
    expect(app.getState()).toMatchObject({ accountIdentity: "aaaa-puuid", readingCollection: false });
    expect(app.getState().localCollection?.ownedSkinIds).toEqual([103001, 103002, 103003]);
    expect(gateway.calls.map(({ name }) => name)[0]).toBe("syncCollection");
  });
});

describe("the automatic read", () => {
  it("reads once each time the account shows up in the client", async () => {
    startWithA();
    store(STORAGE_KEYS.autoSyncOnClientDiscovery, true);
    answers.sync_local_collection = () => Promise.resolve(snapshotOf(A));
    begin();
    const reads = () => commands().filter((name) => name === "sync_local_collection").length;

    status(runningStatus(A));
    expect(app.getState().statusMessage).toBe("Auto-syncing collection from League client");
    await flush();
    status(runningStatus(A));
    await flush();
    expect(reads()).toBe(1);

    status(signedOut);
    vi.setSystemTime(Date.now() + 45_000);
    status(runningStatus(A));
    await flush();
    expect(reads()).toBe(2);
  });

  it.each([
    ["the setting is off", () => startWithA(), true],
    [
      "the account's collection was never loaded",
      () => store(STORAGE_KEYS.autoSyncOnClientDiscovery, true),
      true,
    ],
    [
      "the cloud is not connected",
      () => {
        startWithA();
        store(STORAGE_KEYS.autoSyncOnClientDiscovery, true);
      },
      false,
    ],
  ])("does not read when %s", async (_, setup, connected) => {
    setup();
    answers.sync_local_collection = () => Promise.resolve(snapshotOf(A));
    begin({ connected });
    status(runningStatus(A));
    await flush();
    expect(commands()).not.toContain("sync_local_collection");
  });
});
