// @vitest-environment node
import { describe, expect, it } from "vitest";
import { matchingTest, withinReachTest } from "./compModelMatching";

const set = (...ids: string[]) => new Set(ids);
const pair = (owned: string[], reachable: string[]) => ({
  owned: set(...owned),
  reachable: set(...reachable),
});

describe("matchingTest", () => {
  it.each([
    ["no entries", [], undefined, false],
    ["one entry with a champion", [set("A")], undefined, true],
    ["one entry with nothing", [set()], undefined, false],
    ["two entries sharing one champion", [set("A"), set("A")], undefined, false],
    ["needs backtracking: the first entry must not take A", [set("A", "B"), set("A")], undefined, true],
    ["three entries over two champions", [set("A", "B"), set("A", "B"), set("A", "B", "C")], undefined, true],
    [
      "three entries over two champions, none else",
      [set("A", "B"), set("A", "B"), set("B", "A")],
      undefined,
      false,
    ],
    ["pin held by the entry", [set("A", "B"), set("A")], { entry: 0, championId: "B" }, true],
    [
      "pin takes the only champion of another entry",
      [set("A", "B"), set("A")],
      { entry: 0, championId: "A" },
      false,
    ],
    ["pin outside the entry's set", [set("A"), set("B")], { entry: 0, championId: "C" }, false],
  ] as const)("%s", (_name, sets, pin, expected) => {
    expect(matchingTest(sets, pin)).toBe(expected);
  });
});

describe("withinReachTest", () => {
  it.each([
    ["no entries", [], undefined, false],
    ["all owned", [pair(["A"], ["A"]), pair(["B"], ["B"])], undefined, true],
    ["one purchase", [pair(["A"], ["A"]), pair([], ["B"])], undefined, true],
    ["two purchases", [pair([], ["A"]), pair([], ["B"])], undefined, false],
    // Owned A is wanted by both; one of them buys instead.
    ["buying frees a shared champion", [pair(["A"], ["A", "C"]), pair(["A"], ["A"])], undefined, true],
    [
      "pin bought, the rest owned",
      [pair([], ["A"]), pair(["B"], ["B"])],
      { entry: 0, championId: "A" },
      true,
    ],
    [
      "pin bought, another purchase needed",
      [pair([], ["A"]), pair([], ["B"])],
      { entry: 0, championId: "A" },
      false,
    ],
    [
      "pin marked owned costs nothing",
      [pair([], ["A"]), pair([], ["B"])],
      { entry: 0, championId: "A", owned: true },
      true,
    ],
    [
      "pin marked not owned costs one",
      [pair(["A"], ["A"]), pair([], ["B"])],
      { entry: 0, championId: "A", owned: false },
      false,
    ],
    [
      "pin outside the reachable set",
      [pair(["A"], []), pair(["B"], ["B"])],
      { entry: 0, championId: "A" },
      false,
    ],
  ] as const)("%s", (_name, pairs, pin, expected) => {
    expect(withinReachTest(pairs, pin)).toBe(expected);
  });
});
