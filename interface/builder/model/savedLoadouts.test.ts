import { describe, expect, it } from "vitest";
import { pairings } from "./pairings";
import { ANY_FRIEND_ID } from "./players";
import {
  cleanLoadoutName,
  createSavedLoadout,
  readSavedLoadout,
  savedLoadoutTitle,
  savedPairingNote,
  slotsFromLoadout,
  type SavedPairing,
} from "./savedLoadouts";
import { emptySlot } from "./slotRecord";
import { catalog, player, slotsWith } from "./testing/fixtureCatalog";

const stored = (fields: Partial<SavedPairing>): SavedPairing => ({
  slotId: "slot-1",
  sourceId: "self",
  sourceName: "Ahri Main#EUW",
  skinId: 103015,
  skinName: "K/DA Ahri",
  skinFormIndex: null,
  chromaName: null,
  championName: "Ahri",
  needsAcquire: false,
  acquisitionLabel: null,
  ...fields,
});

describe("saved comp names", () => {
  it.each([
    ["Top-lane <3 comp!", "Top-lane 3 comp!"],
    ["Who's first, ok?", "Who's first, ok?"],
    ["Ünïcode_and/slashes.", "ncodeandslashes"],
    ["a".repeat(40), "a".repeat(30)],
    // Cleaning comes before the cut: removed characters leave room for allowed ones.
    [`${"<".repeat(10)}${"b".repeat(35)}`, "b".repeat(30)],
  ])("%s is kept as %s", (typed, kept) => {
    expect(cleanLoadoutName(typed)).toBe(kept);
  });

  it("a new record has a time id, an ISO time and the trimmed name", () => {
    const record = createSavedLoadout({
      name: "  Arcade night ",
      pairings: [],
      themeNames: ["Arcade"],
      now: new Date(Date.UTC(2026, 4, 1, 18, 5, 9, 120)),
      random: 0.5,
    });
    expect(record).toMatchObject({
      id: "1777658709120-i",
      name: "Arcade night",
      createdAt: "2026-05-01T18:05:09.120Z",
      themeNames: ["Arcade"],
    });
  });
});

describe("loading a saved comp", () => {
  it("puts each pairing back at its stored position, not at its old slot id", () => {
    // Saved after Jungle (slot-2) was dragged to Support.
    const slots = slotsFromLoadout({
      pairings: [
        stored({ slotId: "slot-1", positionIndex: 0, skinId: 103015 }),
        stored({ slotId: "slot-2", positionIndex: 4, skinId: 222004, sourceId: "all" }),
      ],
    });
    expect(slots.map((slot) => slot.selectedSkinId)).toEqual([103015, null, null, null, 222004]);
    expect(slots.map((slot) => slot.id)).toEqual(["slot-1", "slot-2", "slot-3", "slot-4", "slot-5"]);
    expect(slots[4]).toMatchObject({ sourceId: "all", resolvedSourceId: null });
  });

  it("falls back to the default slot id for records without positions, taking each pairing once", () => {
    const slots = slotsFromLoadout({
      pairings: [
        stored({ slotId: "slot-3", skinId: 99006 }),
        // Stored at Support but once in slot-2: position 1 must not take it a second time.
        stored({ slotId: "slot-2", positionIndex: 4, skinId: 222004 }),
      ],
    });
    expect(slots.map((slot) => slot.selectedSkinId)).toEqual([null, null, 99006, null, 222004]);
  });

  it("takes the pick's fields and nothing else: no locks, no champion lock, no override", () => {
    const [slot] = slotsFromLoadout({
      pairings: [
        stored({
          positionIndex: 0,
          skinFormIndex: 2,
          chromaName: "Ruby",
          needsAcquire: true,
          acquisitionLabel: "K/DA Ahri (Ruby)",
        }),
      ],
    });
    expect(slot).toEqual({
      ...emptySlot(0),
      sourceId: "self",
      selectedSkinId: 103015,
      selectedSkinFormIndex: 2,
      selectedChromaName: "Ruby",
      selectedNeedsAcquire: true,
      selectedNeedLabel: "K/DA Ahri (Ruby)",
    });
  });

  it("an 'Any Collection' pick is saved and loaded as the player Random chose", () => {
    const friend = player({
      id: "friend-1",
      kind: "shared",
      displayName: "Jinx Fan",
      ownedSkinIds: new Set([222004]),
    });
    const slots = slotsWith({
      1: { sourceId: ANY_FRIEND_ID, resolvedSourceId: "friend-1", selectedSkinId: 222004 },
    });
    const saved = createSavedLoadout({
      name: "",
      pairings: pairings(slots, [friend], catalog),
      themeNames: [],
      now: new Date(),
      random: 0.25,
    });
    const loaded = slotsFromLoadout(saved);
    expect(loaded[1]).toMatchObject({ sourceId: "friend-1", resolvedSourceId: null, selectedSkinId: 222004 });
    expect(loaded.some((slot) => slot.sourceId === ANY_FRIEND_ID)).toBe(false);
  });
});

describe("reading stored saved comps", () => {
  it("keeps what it can show and drops what it cannot", () => {
    expect(readSavedLoadout({ name: "no id" })).toBeNull();
    expect(readSavedLoadout("text")).toBeNull();
    const read = readSavedLoadout({
      id: "1-a",
      name: 7,
      pairings: [{ skinId: "103015" }, { slotId: "slot-1", skinId: 103015, skinFormIndex: "x" }],
    });
    expect(read).toMatchObject({ id: "1-a", name: "", createdAt: "", themeNames: [] });
    expect(read?.pairings).toEqual([
      stored({ sourceId: "", sourceName: "", skinName: "", championName: "", championMasteryLevel: null }),
    ]);
  });
});

describe("what a saved card shows", () => {
  it.each([
    [{ needsAcquire: true, acquisitionLabel: "K/DA Ahri (Ruby)" }, "Within reach: acquire K/DA Ahri (Ruby)"],
    [{ needsAcquire: true, acquisitionLabel: null }, "Within reach: acquire K/DA Ahri"],
    [{ chromaName: "Ruby" }, "Ruby"],
    [{}, "Ahri"],
  ])("the small line of %o is %s", (fields, note) => {
    expect(savedPairingNote(stored(fields))).toBe(note);
  });

  it("titles a named comp with its name and time, an unnamed one with the time alone", () => {
    const createdAt = "2026-05-01T18:05:00.000Z";
    const time = new Intl.DateTimeFormat("en-US", {
      month: "short",
      day: "numeric",
      hour: "numeric",
      minute: "2-digit",
    }).format(new Date(createdAt));
    expect(time).toMatch(/^May 1, \d{1,2}:05\s?(AM|PM)$/);
    expect(savedLoadoutTitle({ name: "Arcade", createdAt }, "en-US")).toBe(`Arcade - ${time}`);
    expect(savedLoadoutTitle({ name: "", createdAt }, "en-US")).toBe(time);
  });
});
