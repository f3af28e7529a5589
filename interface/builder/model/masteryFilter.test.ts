import { describe, expect, it } from "vitest";
import { levelPasses, masteryFromText } from "./masteryFilter";
import { setMasteryOverride, setMasteryOverrideMode } from "./slotOperations";
import { slotsWith } from "./testing/fixtureCatalog";

describe("mastery filter value from typed text", () => {
  it.each([
    ["12a34", "plus", "123plus"],
    ["12a34", "exact", "123"],
    ["0", "exact", "0"],
    ["1000", "plus", "100plus"],
    ["7", "plus", "7plus"],
    ["abc", "plus", ""],
    ["", "exact", ""],
  ] as const)("%j in mode %s → %j", (text, mode, value) => {
    expect(masteryFromText(text, mode)).toBe(value);
  });
});

describe("a level passes a filter", () => {
  it.each([
    [5, "", true],
    [5, "5plus", true],
    [7, "5plus", true],
    [4, "5plus", false],
    [5, "5", true],
    [6, "5", false],
    [0, "0", true],
    [1, "0", false],
  ])("level %d, filter %j → %s", (level, filter, passes) => {
    expect(levelPasses(level, filter)).toBe(passes);
  });
});

describe("per-slot override", () => {
  it("typed text is read in the slot's remembered mode, else its override's mode, else plus", () => {
    const slots = slotsWith({ 0: { masteryOverrideMode: "exact" }, 1: { masteryOverride: "4" } });
    const typed = ["slot-1", "slot-2", "slot-3"].reduce(
      (next, id) => setMasteryOverride(next, id, "12a34"),
      slots as readonly (typeof slots)[number][],
    );
    expect(typed.map((slot) => slot.masteryOverride)).toEqual([
      "123",
      "123",
      "123plus",
      undefined,
      undefined,
    ]);
  });

  it("text without digits removes the override; switching mode re-encodes the number", () => {
    let slots: ReturnType<typeof slotsWith> | readonly ReturnType<typeof slotsWith>[number][] = slotsWith({
      0: { masteryOverride: "7plus" },
    });
    slots = setMasteryOverrideMode(slots, "slot-1", "exact");
    expect(slots[0]).toMatchObject({ masteryOverride: "7", masteryOverrideMode: "exact" });
    slots = setMasteryOverride(slots, "slot-1", "x");
    expect(slots[0]!.masteryOverride).toBeUndefined();
    expect(slots[0]!.masteryOverrideMode).toBe("exact");
    // No number: a mode change only remembers the mode.
    slots = setMasteryOverrideMode(slots, "slot-1", "plus");
    expect("masteryOverride" in slots[0]!).toBe(false);
    expect(slots[0]!.masteryOverrideMode).toBe("plus");
  });
});
