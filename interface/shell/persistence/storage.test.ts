import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { readStored, removeStored, writeStored } from "./storage";

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe("readStored", () => {
  it.each([
    ["absent key", undefined, 7, 7],
    ["empty text", "", 7, 7],
    ["a number", "12", 7, 12],
    ["a JSON string keeps its text", '"light"', "dark", "light"],
    ["null is a value, not absence", "null", 7, null],
  ])("%s", (_name, text, fallback, expected) => {
    if (text !== undefined) localStorage.setItem("k", text);
    expect(readStored("k", fallback)).toEqual(expected);
  });

  it("removes broken JSON and uses the default", () => {
    localStorage.setItem("dravolin:show-mastery:v1", "{");
    expect(readStored("dravolin:show-mastery:v1", true)).toBe(true);
    expect(localStorage.getItem("dravolin:show-mastery:v1")).toBeNull();
  });

  it("uses the default when storage cannot be read", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("SecurityError");
    });
    expect(readStored("k", "fallback")).toBe("fallback");
  });
});

describe("writeStored", () => {
  it("stores JSON text", () => {
    expect(writeStored("k", { a: [1, "x"] })).toBe(true);
    expect(localStorage.getItem("k")).toBe('{"a":[1,"x"]}');
  });

  it("warns once per refused write and reports the failure", () => {
    const quota = new DOMException("full", "QuotaExceededError");
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw quota;
    });
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    expect(writeStored("dravolin:lane-fit:v1", false)).toBe(false);
    expect(writeStored("dravolin:lane-fit:v1", true)).toBe(false);
    expect(warn.mock.calls).toEqual([
      ["Dravolin could not persist dravolin:lane-fit:v1.", quota],
      ["Dravolin could not persist dravolin:lane-fit:v1.", quota],
    ]);
  });
});

it("removeStored ignores failures", () => {
  vi.spyOn(Storage.prototype, "removeItem").mockImplementation(() => {
    throw new Error("nope");
  });
  expect(() => removeStored("k")).not.toThrow();
});
