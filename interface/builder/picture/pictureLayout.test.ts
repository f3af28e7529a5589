import { describe, expect, it } from "vitest";
import { canvasSize, coverCrop, pictureSize, pixelScale } from "./pictureLayout";
import { ratingPillStyle } from "./ratingPillStyle";

describe("the picture's size", () => {
  it.each([
    [1, 320, 720],
    [2, 594, 720],
    [4, 1142, 720],
    [5, 1416, 696],
  ])("%i cards make %i × %i logical pixels", (cards, width, height) => {
    expect(pictureSize(cards)).toEqual({ width, height });
  });

  it.each([
    [undefined, 1.5],
    [0, 1.5],
    [Number.NaN, 1.5],
    [1, 1.5],
    [2, 1.5],
    [3.5, 1.75],
    [4, 2],
    [6, 2],
  ])("a device pixel ratio of %s gives the scale %s", (ratio, scale) => {
    expect(pixelScale(ratio)).toBe(scale);
  });

  it("the canvas is the logical size times the scale, rounded", () => {
    expect(canvasSize(2, 1.5)).toEqual({ width: 891, height: 1080 });
    expect(canvasSize(5, 1.75)).toEqual({ width: 2478, height: 1218 });
  });

  it("covers the art box, cropping the excess width or height around the centre", () => {
    // A load screen (308 × 560) is narrower than the box's shape: its top and bottom are cut.
    const tall = coverCrop(308, 560, 260, 472);
    expect(tall.sx).toBe(0);
    expect(tall.sw).toBe(308);
    expect(tall.sh).toBeCloseTo((472 * 308) / 260);
    expect(tall.sy).toBeCloseTo((560 - tall.sh) / 2);
    expect(coverCrop(1000, 472, 260, 472)).toEqual({ sx: 370, sy: 0, sw: 260, sh: 472 });
  });
});

describe("the rating pill's look", () => {
  it.each([
    ["perfect", 100, "#fff8cf", "#ff6fb8", 22, true],
    ["legendary", 90, "#f8d878", "#e9689b", 22, true],
    ["legendary", 89, "#f8d878", "#e9689b", 22, false],
    ["radiant", 80, "#f1dfbd", "#73d8d1", 22, false],
    ["polished", 79, "#f1dfbd", "#d8c6aa", 10, false],
    ["spark", 40, "#2b2426", "#3a3033", 10, false],
  ] as const)("%s at %i", (tier, score, start, end, glowBlur, sheen) => {
    const style = ratingPillStyle(tier, score);
    expect(style).toMatchObject({ start, end, glowBlur, sheen });
    expect(style.outline).toBe(sheen ? "rgba(255, 248, 232, 0.72)" : "rgba(245, 237, 221, 0.28)");
  });
});
