import { describe, expect, it } from "vitest";
import {
  type SlotBox,
  clickSuppressed,
  dragTarget,
  keyboardMoveTarget,
  movedBeyondThreshold,
} from "./slotDrag";

// Five cards side by side, 100 px wide with 20 px gaps; the third is lane-locked.
const boxes: SlotBox[] = [0, 1, 2, 3, 4].map((index) => ({
  id: `slot-${index + 1}`,
  left: index * 120,
  right: index * 120 + 100,
  top: 0,
  bottom: 300,
  draggable: index !== 2,
}));

describe("dragging slots", () => {
  it.each([
    ["the card under the pointer", { x: 410, y: 150 }, "slot-4"],
    ["the nearest centre in a gap", { x: 108, y: 150 }, "slot-1"],
    ["the nearest centre outside every card", { x: 900, y: 500 }, "slot-5"],
    ["never a lane-locked card, even under the pointer", { x: 250, y: 150 }, "slot-2"],
  ])("targets %s", (_name, pointer, expected) => {
    expect(dragTarget(boxes, pointer)).toBe(expected);
  });

  it.each([
    [{ x: 6, y: 0 }, false],
    [{ x: 5, y: 5 }, true],
    [{ x: 0, y: -7 }, true],
  ])("a move beyond 6 px: %j → %s", (point, moved) => {
    expect(movedBeyondThreshold({ x: 0, y: 0 }, point)).toBe(moved);
  });

  it.each([
    [null, 1000, false],
    [1000, 1119, true],
    [1000, 1120, false],
  ])("a click after a drag that ended at %s, at %s, is suppressed: %s", (endedAt, now, suppressed) => {
    expect(clickSuppressed(endedAt, now)).toBe(suppressed);
  });
});

describe("moving a slot with the keyboard", () => {
  const row = (locked: string) =>
    ["a", "b", "c", "d", "e"].map((id) => ({ id, locked: locked.includes(id) }));
  it.each<[string, string, string, -1 | 1, string | null]>([
    ["one step right", "", "b", 1, "c"],
    ["one step left", "", "b", -1, "a"],
    ["past a lane-locked slot, which then shifts", "c", "b", 1, "d"],
    ["not beyond the last lane", "", "e", 1, null],
    ["not when only locked slots lie that way", "a", "b", -1, null],
    ["not a lane-locked slot", "b", "b", 1, null],
  ])("%s", (_name, locked, slotId, step, target) => {
    expect(keyboardMoveTarget(row(locked), slotId, step)).toBe(target);
  });
});
