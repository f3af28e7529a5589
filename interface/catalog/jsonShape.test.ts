import { describe, expect, it } from "vitest";
import { asInteger } from "./jsonShape";

describe("asInteger", () => {
  it.each([
    [103000, 103000],
    [5.5, undefined],
    ["103000", 103000],
    ["007", 7],
    [" 42 ", 42],
    ["-7", -7],
    ["", undefined],
    ["1e3", undefined],
    ["0x10", undefined],
    ["+5", undefined],
    ["12a", undefined],
    ["\u0661\u0662", undefined],
    [null, undefined],
    [[1], undefined],
  ])("%j reads as %j", (value, expected) => {
    expect(asInteger(value)).toBe(expected);
  });
});
