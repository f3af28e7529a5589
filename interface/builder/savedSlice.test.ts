import { beforeEach, describe, expect, it } from "vitest";
import { accountStateKey } from "../shell/persistence/keys";
import { collectionOf, store, stored } from "../shell/testing/fixtures";
import { storeFromStorage } from "../app/testing/storeFixture";
import { emptySlot } from "./model/slotRecord";
import { catalog, slotsWith } from "./model/testing/fixtureCatalog";

const A = "aaaaaaaa-0000-0000-0000-000000000001";
const settle = () => new Promise<void>((resolve) => queueMicrotask(resolve));

beforeEach(() => localStorage.clear());

function appWith(slots = slotsWith({}), savedLoadouts: unknown[] = []) {
  const collection = collectionOf(A);
  store(accountStateKey(A), { collection, slots, savedLoadouts });
  store("dravolin:local-collection:v1", collection);
  const app = storeFromStorage();
  app.setState({ catalog });
  return app;
}

const TWO_PICKS = slotsWith({
  0: { sourceId: "self", selectedSkinId: 103001 },
  3: { sourceId: "all", selectedSkinId: 222004, selectedChromaName: "Catseye" },
});

describe("saving comps", () => {
  it("saves the named comp at the front of the account's list and stores it", async () => {
    const older = { id: "1-old", name: "Older", createdAt: "2026-01-01T00:00:00.000Z", pairings: [] };
    const app = appWith(TWO_PICKS, [older]);
    app.getState().setQuery("x");
    app.getState().pressSave();
    expect(app.getState()).toMatchObject({ saveDialogOpen: true, saveName: "" });
    app.getState().setSaveName("Top-lane <3 comp!");
    expect(app.getState().saveName).toBe("Top-lane 3 comp!");
    app.getState().submitSave();

    const state = app.getState();
    expect(state).toMatchObject({ saveDialogOpen: false, saveName: "", statusMessage: "Saved 2 pairings." });
    expect(state.savedLoadouts[1]).toEqual(older);
    expect(state.savedLoadouts[0]).toMatchObject({
      name: "Top-lane 3 comp!",
      pairings: [
        { slotId: "slot-1", positionIndex: 0, sourceId: "self", skinId: 103001 },
        { slotId: "slot-4", positionIndex: 3, sourceId: "all", skinId: 222004, chromaName: "Catseye" },
      ],
    });
    await settle();
    expect((stored(accountStateKey(A)) as { savedLoadouts: unknown[] }).savedLoadouts).toEqual(
      state.savedLoadouts,
    );
  });

  it("reports one pairing in the singular, and nothing to save without a pick", () => {
    const app = appWith(slotsWith({ 2: { sourceId: "self", selectedSkinId: 103001 } }));
    app.getState().pressSave();
    app.getState().submitSave();
    expect(app.getState().statusMessage).toBe("Saved 1 pairing.");

    const empty = appWith();
    empty.getState().pressSave();
    expect(empty.getState()).toMatchObject({
      saveDialogOpen: false,
      statusMessage: "Select at least one player and skin before saving.",
    });
  });

  it("Cancel closes the dialog and forgets the typed name", () => {
    const app = appWith(TWO_PICKS);
    app.getState().pressSave();
    app.getState().setSaveName("Draft");
    app.getState().cancelSave();
    expect(app.getState()).toMatchObject({ saveDialogOpen: false, saveName: "", savedLoadouts: [] });
  });
});

describe("loading and deleting saved comps", () => {
  it("Load replaces the slots, locks and overrides included, shows the Build tab and closes the picker", () => {
    const app = appWith(
      slotsWith({
        0: {
          sourceId: "self",
          selectedSkinId: 103001,
          lockSkin: true,
          championLockId: "Ahri",
          masteryOverride: "7",
        },
        1: { sourceId: "all" },
      }),
    );
    app.getState().pressSave();
    app.getState().submitSave();
    const saved = app.getState().savedLoadouts[0] as { id: string };
    app.setState({
      slots: slotsWith({ 2: { sourceId: "all", selectedSkinId: 222004 } }),
      activeTab: "saved",
      pickerSlotId: "slot-3",
    });

    app.getState().loadSaved(saved.id);
    const state = app.getState();
    expect(state).toMatchObject({ activeTab: "builder", pickerSlotId: null });
    expect(state.slots[0]).toEqual({ ...emptySlot(0), sourceId: "self", selectedSkinId: 103001 });
    expect(state.slots.slice(1)).toEqual([1, 2, 3, 4].map(emptySlot));
  });

  it("a pick of a player who is gone loads as an empty slot once friends have loaded", () => {
    const app = appWith();
    const record = {
      id: "1-gone",
      name: "",
      createdAt: "2026-01-01T00:00:00.000Z",
      pairings: [{ slotId: "slot-1", positionIndex: 0, sourceId: "friend-9", skinId: 103001 }],
    };
    app.setState({ savedLoadouts: [record], sharedCollectionsLoaded: true });
    app.getState().loadSaved("1-gone");
    expect(app.getState().slots[0]).toEqual(emptySlot(0));
  });

  it("Delete removes only that record, at once", () => {
    const app = appWith(TWO_PICKS, [{ id: "1-a" }, { id: "2-b" }, "unreadable"]);
    app.getState().deleteSaved("1-a");
    expect(app.getState().savedLoadouts).toEqual([{ id: "2-b" }, "unreadable"]);
  });

  it("a deletion can be undone from its toast, once, back in its place", () => {
    const app = appWith(TWO_PICKS, [{ id: "1-a" }, { id: "2-b" }, { id: "3-c" }]);
    app.getState().deleteSaved("2-b");
    const toast = app.getState().toast;
    expect(toast?.message).toBe("Saved comp deleted");
    toast?.undo?.();
    expect(app.getState().savedLoadouts).toEqual([{ id: "1-a" }, { id: "2-b" }, { id: "3-c" }]);
    expect(app.getState().toast).toBeNull();
    toast?.undo?.();
    expect(app.getState().savedLoadouts).toHaveLength(3);
  });

  it("an undo after the account changed puts nothing into the other account's list", () => {
    const app = appWith(TWO_PICKS, [{ id: "1-a" }]);
    app.getState().deleteSaved("1-a");
    const undo = app.getState().toast?.undo;
    app.getState().switchAccount("someone-else");
    undo?.();
    expect(app.getState().savedLoadouts).toEqual([]);
  });
});
