import { describe, expect, it } from "vitest";
import { championOptions, chromaOptions, rarityOptions, themeOptions } from "./filterOptions";
import { catalog } from "./testing/fixtureCatalog";

const model = {
  themes: new Set(["K/DA"]),
  withinReachThemes: new Set(["Arcade"]),
  chromas: new Set<string>(),
  withinReachChromas: new Set(["Ruby"]),
  championIds: new Set(["Ahri", "Lux", "Jinx"]),
};

describe("option lists", () => {
  it("rarities: lowest to highest, never No Rarity or Base, unknown codes last", () => {
    const labels = rarityOptions(catalog).map((option) => option.label);
    expect(labels).toEqual(["Epic", "Legendary", "Ultimate", "Transcendent"]);
    const extended = {
      skins: [
        ...catalog.skins,
        { ...catalog.skins[1]!, id: 266999, num: 999, rarity: "kSuperRare", displayName: "Test Aatrox" },
      ],
    };
    expect(
      rarityOptions(extended)
        .map((option) => option.label)
        .slice(-2),
    ).toEqual(["Transcendent", "Super Rare"]);
  });

  it("skin lines and chromas with a comp model: feasible, then within reach with the suffix", () => {
    expect(themeOptions(catalog, model, "within reach").map((option) => option.label)).toEqual([
      "Arcade - within reach",
      "K/DA",
    ]);
    expect(chromaOptions(catalog, model, "within reach")).toEqual([
      { value: "Ruby", label: "Ruby - within reach", withinReach: true },
    ]);
    expect(themeOptions(catalog, null, "x")).toHaveLength(catalog.themes.length);
  });

  it.each([
    [
      "everyone by name",
      {},
      [
        "Aatrox",
        "Ahri",
        "Annie",
        "Ezreal",
        "Fiddlesticks",
        "Garen",
        "Jinx",
        "Kaisa",
        "Leona",
        "Lux",
        "MissFortune",
        "Seraphine",
      ],
    ],
    [
      "a comp model's champions without the chosen",
      { compModel: model, selectedChampionIds: ["Lux"] },
      ["Ahri", "Jinx"],
    ],
    [
      "lore champions of a lane",
      { loreChampions: new Set(["Lux", "Ahri", "Leona"]), lane: "SUPPORT" as const },
      ["Leona", "Lux"],
    ],
  ])("champions: %s", (_name, input, expected) => {
    const options = championOptions({
      catalog,
      compModel: null,
      loreChampions: null,
      lane: "",
      selectedChampionIds: [],
      ...input,
    });
    expect(options.map((champion) => champion.id)).toEqual(expected);
  });
});
