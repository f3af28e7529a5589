import { describe, expect, it } from "vitest";
import { launchOrder } from "./launch";

type Step = { name: string; after?: string[]; before?: string[] };

const names = (steps: Step[]) => launchOrder(steps).map((step) => step.name);

describe("launch order", () => {
  it.each<[string, Step[], string[]]>([
    ["no constraints keep the listed order", [{ name: "a" }, { name: "b" }, { name: "c" }], ["a", "b", "c"]],
    [
      "after moves a step behind another",
      [{ name: "a", after: ["c"] }, { name: "b" }, { name: "c" }],
      ["b", "c", "a"],
    ],
    [
      "before moves a step ahead of another",
      [{ name: "a" }, { name: "b" }, { name: "c", before: ["b"] }],
      ["a", "c", "b"],
    ],
    [
      "a feature's step before a shell step, one after it",
      [
        { name: "poll" },
        { name: "other" },
        { name: "follow", before: ["poll"] },
        { name: "late", after: ["poll", "follow"] },
      ],
      ["other", "follow", "poll", "late"],
    ],
  ])("%s", (_name, steps, expected) => {
    expect(names(steps)).toEqual(expected);
  });

  it.each<[string, Step[], RegExp]>([
    ["an unknown name", [{ name: "a", after: ["missing"] }], /unknown step missing/],
    ["a name used twice", [{ name: "a" }, { name: "a" }], /Two launch steps are named a/],
    [
      "a circle",
      [
        { name: "a", after: ["b"] },
        { name: "b", after: ["a"] },
      ],
      /circle/,
    ],
  ])("refuses %s", (_name, steps, message) => {
    expect(() => launchOrder(steps)).toThrow(message);
  });
});
