import { describe, expect, it } from "vitest";
import { loreChampions, loreIndexFrom, loreLabels, storeListFrom } from "./enrichment";

describe("storeListFrom", () => {
  it.each([
    [undefined, null],
    [{}, null],
    [{ skinIds: [] }, null],
    [{ skinIds: ["103001", null] }, null],
    [{ skinIds: [103001, "x", 21007, Number.NaN] }, new Set([103001, 21007])],
  ])("reads %j as %j", (document, expected) => {
    expect(storeListFrom(document)).toEqual(expected);
  });
});

describe("lore index", () => {
  const index = loreIndexFrom({
    tags: [
      { id: "void", label: "The Void", championIds: [" Kaisa ", "", "Chogath"] },
      { id: "ionia", label: "Ionia", championIds: ["Ahri"] },
      { id: "mapped", label: "Mapped", championIds: [] },
      { id: "", label: "No id", championIds: ["Ahri"] },
      { id: "nolabel", championIds: ["Ahri"] },
      { id: "empty", label: "Empty", championIds: [] },
    ],
    tagToChampionIds: { ionia: ["Ahri", "Yasuo"], mapped: ["Kaisa"], void: [] },
  });

  it("keeps usable tags and prefers the mapping's champions when it lists any", () => {
    expect(index?.tags.map((tag) => tag.id)).toEqual(["void", "ionia", "mapped"]);
    expect(index?.championIdsByTag.get("void")).toEqual(["Kaisa", "Chogath"]);
    expect(index?.championIdsByTag.get("ionia")).toEqual(["Ahri", "Yasuo"]);
  });

  it("unites the selected tags' champions", () => {
    expect(loreChampions(index, ["ionia", "mapped"])).toEqual(new Set(["Ahri", "Yasuo", "Kaisa"]));
    expect(loreChampions(index, [])).toBeNull();
    expect(loreChampions(index, ["unknown"])).toBeNull();
    expect(loreChampions(null, ["ionia"])).toBeNull();
  });

  it("lists a champion's labels in tag order", () => {
    expect(loreLabels(index, "Kaisa")).toEqual(["The Void", "Mapped"]);
    expect(loreLabels(index, "Garen")).toEqual([]);
    expect(loreLabels(null, "Kaisa")).toEqual([]);
  });

  it("is absent without usable tags", () => {
    expect(loreIndexFrom(undefined)).toBeNull();
    expect(loreIndexFrom({ tags: [{ id: "x", label: "X" }] })).toBeNull();
  });
});
