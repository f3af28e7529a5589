import { describe, expect, it } from "vitest";
import { MENU_MAX_HEIGHT, placeMenu } from "./menuPlacement";

const viewport = { width: 960, height: 700 };
const field = (top: number, left = 100, width = 160) => ({
  top,
  bottom: top + 34,
  left,
  right: left + width,
});

describe("placeMenu", () => {
  it.each([
    // field top, list height, side, offset, max height
    ["a field with room below", 100, 400, "below", 138, MENU_MAX_HEIGHT],
    ["a short list just above the window's bottom", 560, 90, "below", 598, 90],
    ["a slot's player field near the bottom", 560, 400, "above", 144, MENU_MAX_HEIGHT],
    ["a long list that fits below at its longest", 300, 900, "below", 338, MENU_MAX_HEIGHT],
    ["a field low in a short window", 620, 200, "above", 84, 200],
  ] as const)("%s opens %s", (_label, top, contentHeight, side, offset, maxHeight) => {
    const placement = placeMenu({ field: field(top), viewport, contentHeight });
    expect(placement.side).toBe(side);
    expect(placement.offset).toBe(offset);
    expect(placement.maxHeight).toBeGreaterThanOrEqual(Math.min(maxHeight, MENU_MAX_HEIGHT));
    expect(placement.maxHeight).toBeLessThanOrEqual(MENU_MAX_HEIGHT);
    // Whatever it shows stays inside the window.
    const extent = Math.min(contentHeight, placement.maxHeight);
    const [menuTop, menuBottom] =
      side === "below"
        ? [offset, offset + extent]
        : [viewport.height - offset - extent, viewport.height - offset];
    expect(menuTop).toBeGreaterThanOrEqual(0);
    expect(menuBottom).toBeLessThanOrEqual(viewport.height);
  });

  it("keeps the side it opened on while the list changes", () => {
    const placement = placeMenu({ field: field(560), viewport, contentHeight: 40, side: "above" });
    expect(placement.side).toBe("above");
  });

  it.each([
    ["a narrow field", 100, 120, 100, 200],
    ["a wide field", 100, 300, 100, 300],
    ["a field at the window's right edge", 850, 100, 752, 200],
  ])(
    "%s: the list is at least 200 px wide and inside the window",
    (_label, left, width, menuLeft, menuWidth) => {
      const placement = placeMenu({ field: field(100, left, width), viewport, contentHeight: 100 });
      expect([placement.left, placement.width]).toEqual([menuLeft, menuWidth]);
    },
  );
});
