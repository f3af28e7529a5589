import { describe, expect, it } from "vitest";
import { DEFAULT_TOGGLES } from "./filterRecord";
import * as ops from "./slotOperations";
import { emptySlot, emptySlots, type SlotRecord } from "./slotRecord";
import { catalog, skin, slotsWith } from "./testing/fixtureCatalog";

const picked = (skinId: number, fields: Partial<SlotRecord> = {}): Partial<SlotRecord> => ({
  sourceId: "self",
  selectedSkinId: skinId,
  selectedChromaName: "Ruby",
  lockSkin: true,
  lockLane: true,
  requireFit: true,
  championLockId: "Ahri",
  ...fields,
});

const pickOf = (id: number, withinReach = false) => ({
  skin: skin(id),
  chromaName: null,
  withinReachNeeded: withinReach,
  withinReachAcquisitionLabel: "",
});

const FREE_LANES = { ...DEFAULT_TOGGLES, lockLanes: false };

describe("slot operations", () => {
  it("assigning a player drops the pick and the champion lock", () => {
    const slots = ops.assignPlayer(slotsWith({ 0: picked(103001) }), "slot-1", "all");
    expect(slots[0]).toEqual({ ...emptySlot(0), sourceId: "all" });
  });

  it("clearing keeps player and champion lock; an Any Collection slot also forgets whom Random chose", () => {
    const slots = ops.clearSelection(
      ops.clearSelection(
        slotsWith({
          0: picked(103001, { resolvedSourceId: "x" }),
          1: picked(222004, { sourceId: "__any-friend", resolvedSourceId: "f1" }),
        }),
        "slot-1",
      ),
      "slot-2",
    );
    expect(slots[0]).toEqual({
      ...emptySlot(0),
      sourceId: "self",
      championLockId: "Ahri",
      resolvedSourceId: "x",
    });
    expect(slots[1]).toEqual({ ...emptySlot(1), sourceId: "__any-friend", championLockId: "Ahri" });
  });

  it("picking a skin sets the pick, drops the locks, and clears another slot holding the same champion", () => {
    const before = slotsWith({ 0: { sourceId: "self", lockSkin: true }, 3: picked(103015) });
    const slots = ops.pickSkin(before, "slot-1", {
      skin: skin(103028),
      chromaName: "Ruby",
      withinReachNeeded: false,
      withinReachAcquisitionLabel: "",
    });
    expect(slots[0]).toMatchObject({
      selectedSkinId: 103028,
      selectedSkinFormIndex: null,
      selectedChromaName: "Ruby",
      selectedNeedsAcquire: false,
      selectedNeedLabel: null,
      lockSkin: false,
    });
    expect(slots[3]).toMatchObject({ selectedSkinId: null, sourceId: "self", championLockId: "Ahri" });
  });

  it.each([
    ["the picker's label", "K/DA ALL OUT Ahri (Ruby)", "K/DA ALL OUT Ahri (Ruby)"],
    ["the display name when the label is empty", "", "K/DA ALL OUT Ahri"],
  ])("a within-reach pick names what to acquire: %s", (_name, label, expected) => {
    const slots = ops.pickSkin(emptySlots(), "slot-2", {
      ...pickOf(103028, true),
      withinReachAcquisitionLabel: label,
    });
    expect(slots[1]).toMatchObject({ selectedNeedsAcquire: true, selectedNeedLabel: expected });
  });

  it("next form cycles a tiered skin on the slot that holds it only", () => {
    const seraphine = skin(147001); // three forms
    let slots: readonly SlotRecord[] = slotsWith({ 0: { sourceId: "all", selectedSkinId: 147001 } });
    const indices = [];
    for (let step = 0; step < 3; step += 1) {
      slots = ops.nextForm(slots, "slot-1", seraphine);
      indices.push(slots[0]!.selectedSkinFormIndex);
    }
    expect(indices).toEqual([1, 2, 0]);
    expect(ops.nextForm(slots, "slot-2", seraphine)).toBe(slots);
    expect(ops.nextForm(slots, "slot-1", skin(103001))).toBe(slots);
  });

  it.each([
    ["skin", DEFAULT_TOGGLES, true, { lockSkin: false }],
    ["lane while per-slot lane locks are available", FREE_LANES, true, { lockLane: false }],
    ["lane while lanes are locked for all: only turned off", DEFAULT_TOGGLES, true, { lockLane: false }],
    ["fit while Lane Fit is off", DEFAULT_TOGGLES, false, { requireFit: false }],
    ["fit while Lane Fit is on: only turned off", DEFAULT_TOGGLES, true, { requireFit: false }],
  ] as const)("toggling %s", (name, toggles, laneFit, expected) => {
    const kind = name.split(" ")[0] as ops.LockKind;
    const slots = ops.toggleLock(slotsWith({ 0: picked(103001) }), "slot-1", kind, toggles, laneFit);
    expect(slots[0]).toMatchObject(expected);
    const on = ops.toggleLock(
      slotsWith({ 0: picked(103001, { lockSkin: false, lockLane: false, requireFit: false }) }),
      "slot-1",
      kind,
      toggles,
      laneFit,
    );
    const available = !name.includes("only turned off");
    expect(on[0]).toMatchObject(
      { skin: { lockSkin: true }, lane: { lockLane: available }, fit: { requireFit: available } }[kind],
    );
  });

  it("locks need a pick", () => {
    const slots = slotsWith({ 0: { sourceId: "self" } });
    expect(ops.toggleLock(slots, "slot-1", "skin", DEFAULT_TOGGLES, true)).toBe(slots);
  });

  it("a champion lock keeps the chosen skin", () => {
    expect(ops.setChampionLock(slotsWith({ 0: picked(103001) }), "slot-1", "Jinx")[0]).toMatchObject({
      championLockId: "Jinx",
      selectedSkinId: 103001,
    });
  });
});

describe("move slot", () => {
  const ids = (slots: readonly SlotRecord[]) => slots.map((slot) => slot.id);
  it.each([
    ["Jungle onto Support", {}, "slot-2", "slot-5", ["slot-1", "slot-3", "slot-4", "slot-5", "slot-2"]],
    ["Support onto Top", {}, "slot-5", "slot-1", ["slot-5", "slot-1", "slot-2", "slot-3", "slot-4"]],
    [
      "across a lane-locked Mid, which still shifts",
      { 2: picked(103001) },
      "slot-2",
      "slot-5",
      ["slot-1", "slot-3", "slot-4", "slot-5", "slot-2"],
    ],
    [
      "onto a lane-locked slot: refused",
      { 4: picked(103001) },
      "slot-2",
      "slot-5",
      ["slot-1", "slot-2", "slot-3", "slot-4", "slot-5"],
    ],
    [
      "a lane-locked slot: refused",
      { 1: picked(103001) },
      "slot-2",
      "slot-5",
      ["slot-1", "slot-2", "slot-3", "slot-4", "slot-5"],
    ],
  ])("%s", (_name, changes, dragged, target, expected) => {
    expect(ids(ops.moveSlot(slotsWith(changes), dragged, target, FREE_LANES))).toEqual(expected);
  });

  it("with lanes locked for all, a slot's own lane lock does not hold it", () => {
    expect(ids(ops.moveSlot(slotsWith({ 1: picked(103001) }), "slot-2", "slot-3", DEFAULT_TOGGLES))).toEqual([
      "slot-1",
      "slot-3",
      "slot-2",
      "slot-4",
      "slot-5",
    ]);
  });
});

describe("reset all and clean-ups", () => {
  it("keeps only skin-locked picks with their players; the rest are emptied in place", () => {
    const before = ops.moveSlot(
      slotsWith({
        0: picked(103001, { lockLane: false }),
        1: picked(222004, { lockSkin: false, lockLane: false }),
        2: { sourceId: "all", masteryOverride: "5plus" },
        3: { sourceId: "self", lockSkin: true },
      }),
      "slot-1",
      "slot-2",
      FREE_LANES,
    );
    const after = ops.resetAllSlots(before);
    expect(after.map((slot) => slot.id)).toEqual(["slot-2", "slot-1", "slot-3", "slot-4", "slot-5"]);
    expect(after[1]).toBe(before[1]);
    expect(after.filter((_, index) => index !== 1)).toEqual(
      [0, 2, 3, 4].map((index) => ({ ...emptySlot(0), id: before[index]!.id })),
    );
  });

  it.each([
    ["empty slots", {}, true],
    ["a player", { 0: { sourceId: "all" } }, false],
    ["an override", { 0: { masteryOverride: "1" } }, false],
    ["a fit requirement", { 4: { requireFit: true } }, false],
  ])("slots hold nothing: %s", (_name, changes, expected) => {
    expect(ops.slotsHoldNothing(slotsWith(changes))).toBe(expected);
  });

  it("a catalog arriving keeps each champion in its first slot; unknown picks stay", () => {
    const slots = ops.keepChampionsUnique(
      slotsWith({
        0: picked(103001),
        1: picked(999999),
        2: picked(103015),
        3: picked(999999),
        4: picked(222004),
      }),
      catalog,
    );
    expect(slots.map((slot) => slot.selectedSkinId)).toEqual([103001, 999999, null, 999999, 222004]);
  });

  it.each([
    [
      "a gone friend empties its slot once friends have loaded",
      { 0: { sourceId: "f-gone", selectedSkinId: 1 } },
      true,
      { sourceId: "", selectedSkinId: null },
    ],
    [
      "a friend's slot waits for the first load",
      { 0: { sourceId: "f-gone", selectedSkinId: 1 } },
      false,
      { sourceId: "f-gone", selectedSkinId: 1 },
    ],
    [
      "self without a collection is emptied at once",
      { 0: { sourceId: "self", selectedSkinId: 1, championLockId: "Ahri" } },
      false,
      { sourceId: "", championLockId: null },
    ],
    [
      "an Any Collection slot whose chosen friend has gone keeps its lock",
      {
        0: {
          sourceId: "__any-friend",
          resolvedSourceId: "f-gone",
          selectedSkinId: 1,
          championLockId: "Ahri",
        },
      },
      true,
      { sourceId: "__any-friend", resolvedSourceId: null, selectedSkinId: null, championLockId: "Ahri" },
    ],
  ])("%s", (_name, changes, sharedLoaded, expected) => {
    const slots = ops.keepPlayersValid(slotsWith(changes), {
      playerIds: new Set(["all", "f1"]),
      anyFriendOffered: true,
      sharedLoaded,
    });
    expect(slots[0]).toMatchObject(expected);
  });
});
