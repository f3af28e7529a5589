import { describe, expect, it } from "vitest";
import { ENGLISH, dictionaryFor, label } from "./dictionary";

describe("dictionaryFor", () => {
  it("gives English for a value that is not one of the languages", () => {
    for (const value of ["en_US", "en-US", "xx_XX", "", "ja-JP"]) expect(dictionaryFor(value)).toBe(ENGLISH);
  });

  it("builds each language's dictionary once", () => {
    expect(dictionaryFor("ja_JP")).toBe(dictionaryFor("ja_JP"));
  });
});

describe("label", () => {
  it("reads the dictionary's label, and English where it has none", () => {
    expect(label({ tabs: { builder: "Bauen" } }, "tabs", "builder")).toBe("Bauen");
    expect(label({ tabs: { builder: "Bauen" } }, "tabs", "about")).toBe("About");
    expect(label({}, "settings", "theme")).toBe("Theme");
    expect(label({ filters: { lore: "" } }, "filters", "lore")).toBe("Lore");
  });
});
