import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { emptySlot, emptySlots, type SlotRecord } from "../builder/model/slotRecord";
import { accountStateKey } from "../shell/persistence/keys";
import { TOAST_MS } from "../shell/slices/statusSlice";
import { collectionOf, store, stored } from "../shell/testing/fixtures";
import { builderRecordCodec } from "../builder/accountRecordCodec";
import { FakeGateway } from "../cloud/testing/fakeGateway";
import { loadAccountForSwitch } from "../shell/persistence/accountRecords";
import { hostUpdateGateway } from "../shell/update/updateGateway";
import type { AppServices } from "./feature";
import { FEATURES } from "./features";
import { readStoredState } from "./storedState";
import { storeFromStorage } from "./testing/storeFixture";

const A = "aaaaaaaa-0000-0000-0000-000000000001";
const B = "bbbbbbbb-0000-0000-0000-000000000002";

const slotsWith = (skinId: number): SlotRecord[] =>
  emptySlots().map((slot, position) =>
    position === 1 ? { ...slot, sourceId: "self", selectedSkinId: skinId } : slot,
  );

beforeEach(() => localStorage.clear());
afterEach(() => {
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe("account state in the store", () => {
  it("switching A → B → A brings A's state back exactly", () => {
    const recordA = { collection: collectionOf(A), slots: slotsWith(103001), savedLoadouts: [{ id: "a1" }] };
    store(accountStateKey(A), recordA);
    const app = storeFromStorage();
    app.getState().switchAccount(A);
    expect(app.getState().localCollection).toEqual(recordA.collection);

    app.getState().switchAccount(B);
    expect(app.getState()).toMatchObject({
      accountIdentity: B,
      localCollection: null,
      slots: emptySlots(),
      savedLoadouts: [],
    });
    app.setState({ slots: slotsWith(222001), savedLoadouts: [{ id: "b1" }] });

    app.getState().switchAccount(A);
    const state = app.getState();
    expect({
      collection: state.localCollection,
      slots: state.slots,
      savedLoadouts: state.savedLoadouts,
    }).toEqual(recordA);
    expect(stored(accountStateKey(A))).toEqual(recordA);
    expect(stored(accountStateKey(B))).toEqual({
      collection: null,
      slots: slotsWith(222001),
      savedLoadouts: [{ id: "b1" }],
    });
  });

  it("a switch closes the skin picker that belonged to the old slots", () => {
    const app = storeFromStorage();
    app.getState().openPicker("slot-2");
    app.getState().switchAccount(B);
    expect(app.getState().pickerSlotId).toBeNull();
  });

  it("a full reset empties the state in memory and leaves A's stored record untouched", () => {
    const recordA = { collection: collectionOf(A), slots: slotsWith(103001), savedLoadouts: [{ id: "a1" }] };
    store("dravolin:local-collection:v1", recordA.collection);
    store(accountStateKey(A), recordA);
    const app = storeFromStorage();
    expect(app.getState().accountIdentity).toBe(A);
    app.getState().selectTab("data");
    app.getState().fullReset("League client signed out or no active summoner was detected.");

    expect(app.getState()).toMatchObject({
      accountIdentity: "",
      localCollection: null,
      slots: emptySlots(),
      savedLoadouts: [],
      activeTab: "builder",
      pickerSlotId: null,
      statusMessage: "League client signed out or no active summoner was detected.",
    });
    // Later edits while signed out are not written anywhere.
    app.setState({ slots: slotsWith(999001) });
    expect(stored(accountStateKey(A))).toEqual(recordA);
    expect(Object.keys(localStorage).filter((key) => key.startsWith("dravolin:riot-account-state"))).toEqual([
      accountStateKey(A),
    ]);
  });

  it("keeps a change in memory when storage refuses to write it", () => {
    const app = storeFromStorage();
    app.getState().switchAccount(A);
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    app.setState({ slots: slotsWith(103001) });
    expect(app.getState().slots[1]?.selectedSkinId).toBe(103001);
    expect(warn).toHaveBeenCalledTimes(1);
    expect(warn.mock.calls[0]?.[0]).toBe(`Dravolin could not persist ${accountStateKey(A)}.`);
  });
});

describe("preferences", () => {
  it("writes a preference when it changes, and only then", () => {
    const app = storeFromStorage();
    const setItem = vi.spyOn(Storage.prototype, "setItem");
    app.getState().setPreference("showMastery", false);
    app.getState().setPreference("showMastery", false);
    expect(setItem.mock.calls).toEqual([["dravolin:show-mastery:v1", "false"]]);
  });

  it.each([
    ["dark", "light"],
    ["light", "dark"],
    ["blue", "dark"],
  ])("the toggle turns %s into %s and stores it", (from, to) => {
    store("dravolin:color-mode:v1", from);
    const app = storeFromStorage();
    app.getState().toggleColorMode();
    expect(app.getState().preferences.colorMode).toBe(to);
    expect(stored("dravolin:color-mode:v1")).toBe(to);
  });
});

describe("select tab", () => {
  it("pressing the active tab only closes the picker", () => {
    const app = storeFromStorage();
    app.getState().openPicker("slot-3");
    app.getState().selectTab("builder");
    expect(app.getState()).toMatchObject({ activeTab: "builder", pickerSlotId: null });
  });

  it("another tab becomes active and the picker closes", () => {
    const app = storeFromStorage();
    app.getState().openPicker("slot-3");
    app.getState().selectTab("settings");
    expect(app.getState()).toMatchObject({ activeTab: "settings", pickerSlotId: null });
  });
});

describe("toast", () => {
  it("a second toast replaces the first and stays 2400 ms after it was set", () => {
    vi.useFakeTimers();
    const app = storeFromStorage();
    app.getState().showToast("success", "Collection synced locally");
    vi.advanceTimersByTime(1000);
    app.getState().showToast("error", "Sync failed");
    expect(app.getState().toast).toEqual({ kind: "error", message: "Sync failed" });
    vi.advanceTimersByTime(TOAST_MS - 1);
    expect(app.getState().toast).toEqual({ kind: "error", message: "Sync failed" });
    vi.advanceTimersByTime(1);
    expect(app.getState().toast).toBeNull();
  });
});

it("the empty slot ids run slot-1 to slot-5", () => {
  expect(emptySlots().map((slot) => slot.id)).toEqual(["slot-1", "slot-2", "slot-3", "slot-4", "slot-5"]);
  expect(emptySlot(0).lockChampion).toBe(false);
});

describe("features", () => {
  it("each feature's reset and account switch give back only fields its own slice made", () => {
    const app = storeFromStorage();
    const services: AppServices = {
      stored: readStoredState(),
      cloud: () => new FakeGateway(),
      updater: () => hostUpdateGateway,
      proof: () => Promise.resolve("token"),
    };
    const loaded = loadAccountForSwitch(A, builderRecordCodec);
    for (const feature of FEATURES) {
      const own = new Set(Object.keys(feature.slice(services)(() => {}, app.getState)));
      const given = [
        ...Object.keys(feature.fullReset?.(app.getState()) ?? {}),
        ...Object.keys(feature.accountSwitch?.(loaded) ?? {}),
      ];
      expect(
        given.filter((field) => !own.has(field)),
        feature.name,
      ).toEqual([]);
    }
  });
});
