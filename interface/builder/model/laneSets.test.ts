// @vitest-environment node
import { describe, expect, it } from "vitest";
import { NO_LANES_TAKEN, lanesLeft, withPick } from "./laneSets";

const lanes = (...indexes: number[]) => indexes.reduce((bits, index) => bits | (1 << index), 0);
const fits = (picks: number[]) => picks.reduce(withPick, NO_LANES_TAKEN) !== 0;

describe("lane sets", () => {
  it.each<[string, number[], boolean]>([
    ["one pick per lane", [lanes(0), lanes(1), lanes(2), lanes(3), lanes(4)], true],
    ["two picks on the one lane", [lanes(2), lanes(2)], false],
    ["a free pick makes room for a fixed one", [lanes(0, 1), lanes(0)], true],
    // Three picks share two lanes between them however they are placed.
    ["three picks on two lanes", [lanes(0, 1), lanes(0, 1), lanes(1, 0)], false],
    ["five free picks", Array(5).fill(lanes(0, 1, 2, 3, 4)), true],
    [
      "four picks squeezed into three lanes",
      [lanes(0, 1), lanes(1, 2), lanes(0, 2), lanes(0, 1, 2), lanes(3, 4)],
      false,
    ],
  ])("%s", (_name, picks, expected) => {
    expect(fits(picks)).toBe(expected);
  });

  it("knows which lanes some placement leaves free", () => {
    // The second pick may take lane 2, or leave it and let the first pick's other lane go free.
    expect(lanesLeft([lanes(0, 1), lanes(0, 1, 2)].reduce(withPick, NO_LANES_TAKEN))).toBe(
      lanes(0, 1, 2, 3, 4),
    );
    expect(lanesLeft([lanes(0, 1), lanes(0, 1)].reduce(withPick, NO_LANES_TAKEN))).toBe(lanes(2, 3, 4));
  });
});
