import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { accountStateKey } from "../shell/persistence/keys";
import { collectionOf, store, stored } from "../shell/testing/fixtures";
import { storeFromStorage } from "../app/testing/storeFixture";
import { selectPickerList, selectResetAllDisabled } from "./builderSelectors";
import { followPlayersAndCatalog } from "./followPlayersAndCatalog";
import { DEFAULT_FILTERS, DEFAULT_TOGGLES } from "./model/filterRecord";
import { emptySlot, emptySlots } from "./model/slotRecord";
import { catalog, slotsWith } from "./model/testing/fixtureCatalog";

const A = "aaaaaaaa-0000-0000-0000-000000000001";
const B = "bbbbbbbb-0000-0000-0000-000000000002";
const settle = () => new Promise<void>((resolve) => queueMicrotask(resolve));

beforeEach(() => localStorage.clear());

function appWith(slots = slotsWith({}), collection = collectionOf(A)) {
  store(accountStateKey(A), { collection, slots, savedLoadouts: [] });
  store("dravolin:local-collection:v1", collection);
  const app = storeFromStorage();
  // The slots follow the players and the catalog from the launch on, as in the app.
  stops.push(followPlayersAndCatalog(app));
  app.setState({ catalog });
  return app;
}

const stops: Array<() => void> = [];
afterEach(() => stops.splice(0).forEach((stop) => stop()));

describe("builder state in the store", () => {
  it("an account switch brings the new account's slots and a fresh filter bar", async () => {
    const app = appWith(slotsWith({ 0: { sourceId: "self", selectedSkinId: 103001 } }));
    const state = app.getState();
    state.setQuery("star");
    state.setDravolinisticOnly(false);
    state.playerFieldFocus("slot-2");
    state.openSlotPicker("slot-1");
    expect(app.getState().pickerSlotId).toBe("slot-1");

    store(accountStateKey(B), {
      collection: null,
      slots: slotsWith({ 2: { sourceId: "all" } }),
      savedLoadouts: [{ id: "b" }],
    });
    app.getState().switchAccount(B);
    expect(app.getState()).toMatchObject({
      accountIdentity: B,
      slots: slotsWith({ 2: { sourceId: "all" } }),
      savedLoadouts: [{ id: "b" }],
      filters: DEFAULT_FILTERS,
      toggles: DEFAULT_TOGGLES,
      slotFields: {},
      pickerSlotId: null,
    });
    await settle();
    expect(stored(accountStateKey(A))).toMatchObject({
      slots: slotsWith({ 0: { sourceId: "self", selectedSkinId: 103001 } }),
    });
  });

  it("a full reset empties slots, saved comps, typed texts, dialogs and filters in memory only", () => {
    const app = appWith(slotsWith({ 0: { sourceId: "self", selectedSkinId: 103001 } }));
    app.getState().setLane("TOP");
    app.getState().openSkinDetails("slot-1");
    app.getState().setExplanationOpen(true);
    app.getState().fullReset("Signed out");
    expect(app.getState()).toMatchObject({
      slots: emptySlots(),
      savedLoadouts: [],
      filters: DEFAULT_FILTERS,
      skinDetailsSlotId: null,
      explanationOpen: false,
    });
    expect(stored(accountStateKey(A))).toMatchObject({
      slots: slotsWith({ 0: { sourceId: "self", selectedSkinId: 103001 } }),
    });
  });

  it("picking from the picker fills the slot, clears the champion elsewhere and closes the picker", () => {
    const app = appWith(
      slotsWith({ 0: { sourceId: "self" }, 1: { sourceId: "all", selectedSkinId: 103015 } }),
    );
    // The plain filters alone: without the synergy verdict Lane Fit does not keep Jinx out of Top.
    app.getState().setDravolinisticOnly(false);
    app.getState().openSlotPicker("slot-1");
    // Self owns only Ahri skins (and one the catalog does not know), and slot 2 holds Ahri.
    expect(selectPickerList(app.getState()).candidates).toEqual([]);
    app.getState().assignPlayer("slot-1", "all");
    app.getState().openSlotPicker("slot-1");
    const ahri = selectPickerList(app.getState()).candidates.find(
      (candidate) => candidate.skin.id === 103028,
    );
    expect(ahri).toBeUndefined(); // Ahri is picked in slot 2
    const jinx = selectPickerList(app.getState()).candidates.find(
      (candidate) => candidate.skin.id === 222004,
    )!;
    app.getState().pickSkin("slot-1", jinx);
    expect(app.getState().slots[0]).toMatchObject({ sourceId: "all", selectedSkinId: 222004 });
    expect(app.getState().pickerSlotId).toBeNull();
  });

  it("the picker opens only for a slot with a player", () => {
    const app = appWith(slotsWith({ 1: { sourceId: "__any-friend" } }));
    app.getState().openSlotPicker("slot-1");
    app.getState().openSlotPicker("slot-2");
    expect(app.getState().pickerSlotId).toBeNull();
  });

  it("turning Lock Lanes on or Lane Fit on clears every slot's lane lock or fit requirement", () => {
    const app = appWith(
      slotsWith({
        0: { sourceId: "all", selectedSkinId: 103001 },
        1: { sourceId: "all", selectedSkinId: 222004 },
      }),
    );
    const state = app.getState();
    state.setLockLanes(false);
    state.setLaneFit(false);
    state.toggleLock("slot-1", "lane");
    state.toggleLock("slot-2", "fit");
    expect(
      app
        .getState()
        .slots.map((slot) => [slot.lockLane, slot.requireFit])
        .slice(0, 2),
    ).toEqual([
      [true, false],
      [false, true],
    ]);
    app.getState().setLockLanes(true);
    app.getState().setLaneFit(true);
    expect(app.getState().slots.some((slot) => slot.lockLane || slot.requireFit)).toBe(false);
    expect(stored("dravolin:lane-fit:v1")).toBe(true);
  });

  it("Reset Filters leaves Dravolinistic Only off; Reset All keeps only skin-locked picks and is then disabled", () => {
    const app = appWith(
      slotsWith({
        0: { sourceId: "all", selectedSkinId: 103001, lockSkin: true },
        1: { sourceId: "self", masteryOverride: "5plus", masteryOverrideMode: "plus" },
      }),
    );
    app.getState().setDravolinisticOnly(false);
    app.getState().setWithinReach(true);
    app.getState().setIncludeBase(true);
    app.getState().resetFilters();
    expect(app.getState()).toMatchObject({
      toggles: { dravolinisticOnly: false, withinReach: false, lockLanes: true },
      filters: DEFAULT_FILTERS,
    });
    expect(app.getState().slots[1]).toEqual({ ...emptySlot(1), sourceId: "self" });

    app.getState().setQuery("k/da");
    app.getState().openSlotPicker("slot-2");
    app.getState().resetAll();
    expect(app.getState().slots).toEqual(
      slotsWith({ 0: { sourceId: "all", selectedSkinId: 103001, lockSkin: true } }),
    );
    expect(app.getState().pickerSlotId).toBeNull();
    expect(selectResetAllDisabled(app.getState())).toBe(false);
    app.getState().clearSelection("slot-1");
    app.getState().assignPlayer("slot-1", "");
    expect(selectResetAllDisabled(app.getState())).toBe(true);
  });

  it("slots follow the players: a friend's slot waits for friends to load, then goes with its friend", async () => {
    const app = appWith(
      slotsWith({
        0: { sourceId: "friend-1", selectedSkinId: 103001 },
        1: { sourceId: "friend-2", selectedSkinId: 222004 },
      }),
    );
    await settle();
    expect(app.getState().slots[0]!.sourceId).toBe("friend-1");
    // The cloud delivers the friends' collections for the account in use.
    app.getState().receiveSharedCollections([
      {
        id: "friend-1",
        accountKey: "k",
        ownerUid: "u",
        displayName: "Zed Fan",
        ownedSkinIds: [103001],
        ownedChromaIdsBySkinId: {},
        championMasteryLevels: {},
        syncedAt: null,
      },
    ]);
    await settle();
    expect(
      app
        .getState()
        .slots.map((slot) => slot.sourceId)
        .slice(0, 2),
    ).toEqual(["friend-1", ""]);
  });

  it("a catalog arriving clears a later pick of an already picked champion", async () => {
    const app = appWith(
      slotsWith({
        0: { sourceId: "all", selectedSkinId: 103001 },
        3: { sourceId: "all", selectedSkinId: 103028 },
      }),
    );
    app.setState({ catalog: { ...catalog } });
    await settle();
    expect(app.getState().slots.map((slot) => slot.selectedSkinId)).toEqual([103001, null, null, null, null]);
  });

  it("typing a player name assigns it; typing a champion lock and leaving locks the first match", () => {
    const app = appWith();
    const state = app.getState();
    state.playerFieldFocus("slot-3");
    state.playerFieldChange("slot-3", "all champions");
    expect(app.getState().slots[2]!.sourceId).toBe("all");
    state.championFieldChange("slot-3", "fort");
    expect(app.getState().slots[2]!.championLockId).toBeNull();
    state.championFieldCommit("slot-3");
    expect(app.getState().slots[2]!.championLockId).toBe("MissFortune");
    expect(app.getState().slotFields["slot-3"]?.champion.typing).toBeNull();
  });
});
