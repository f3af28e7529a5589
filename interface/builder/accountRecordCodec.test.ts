import { describe, expect, it } from "vitest";
import { builderRecordCodec as codec } from "./accountRecordCodec";
import { emptySlot, emptySlots } from "./model/slotRecord";
import { collectionOf } from "../shell/testing/fixtures";
import { normaliseAccountState } from "../shell/persistence/accountState";

describe("normaliseAccountState", () => {
  it.each([
    ["null", null],
    ["a number", 5],
    ["an array", [1, 2, 3]],
    ["an empty object", {}],
  ])("gives the empty state for %s", (_name, stored) => {
    expect(normaliseAccountState(stored, codec)).toEqual({
      collection: null,
      slots: emptySlots(),
      savedLoadouts: [],
    });
  });

  it.each([
    ["four slots", [{}, {}, {}, {}]],
    ["six slots", [{}, {}, {}, {}, {}, {}]],
    ["an object", { 0: {} }],
    ["text", "slots"],
  ])("replaces %s by five empty slots and still loads collection and saved loadouts", (_name, slots) => {
    const collection = collectionOf("abc");
    const savedLoadouts = [{ id: "comp-1", name: "Star Guardians" }];
    const state = normaliseAccountState({ collection, slots, savedLoadouts }, codec);
    expect(state.slots).toEqual(emptySlots());
    expect(state.collection).toEqual(collection);
    expect(state.savedLoadouts).toEqual(savedLoadouts);
  });

  it("lays five stored slots over the empty slots and checks their fields", () => {
    const stored = [
      { id: "slot-3", sourceId: "self", selectedSkinId: 103001, lockSkin: true, lockChampion: true },
      { resolvedSourceId: 12, selectedSkinFormIndex: Infinity, championLockId: 103, requireFit: 1 },
      { resolvedSourceId: "friend-1", selectedSkinFormIndex: 2, championLockId: "Ahri", lockLane: "yes" },
      null,
      { masteryOverride: "5plus", masteryOverrideMode: "plus", extra: "kept" },
    ];
    const slots = normaliseAccountState({ slots: stored }, codec).slots;
    expect(slots[0]).toEqual({
      ...emptySlot(0),
      id: "slot-3",
      sourceId: "self",
      selectedSkinId: 103001,
      lockSkin: true,
    });
    expect(slots[1]).toEqual({ ...emptySlot(1), requireFit: true });
    expect(slots[2]).toEqual({
      ...emptySlot(2),
      resolvedSourceId: "friend-1",
      selectedSkinFormIndex: 2,
      championLockId: "Ahri",
      lockLane: true,
    });
    expect(slots[3]).toEqual(emptySlot(3));
    expect(slots[4]).toEqual({
      ...emptySlot(4),
      masteryOverride: "5plus",
      masteryOverrideMode: "plus",
      extra: "kept",
    });
    expect(slots.every((slot) => slot.lockChampion === false)).toBe(true);
  });

  it("keeps saved loadouts only when they are a list", () => {
    expect(normaliseAccountState({ savedLoadouts: { a: 1 } }, codec).savedLoadouts).toEqual([]);
    expect(normaliseAccountState({ savedLoadouts: [1, "two"] }, codec).savedLoadouts).toEqual([1, "two"]);
  });

  it("takes a stored collection as it is, but not something that is no record", () => {
    const partial = { puuid: "x", displayName: "Only a name" };
    expect(normaliseAccountState({ collection: partial }, codec).collection).toEqual(partial);
    expect(normaliseAccountState({ collection: "Ahri" }, codec).collection).toBeNull();
  });
});
