import { describe, expect, it } from "vitest";
import { DEFAULT_FILTERS, type FilterRecord } from "./filterRecord";
import { type FilterOption, championOptions, rarityOptions, themeOptions } from "./filterOptions";
import { catalog } from "./testing/fixtureCatalog";
import { type EntryField, enterInField, focusField, typeInField } from "./typedEntries";

const champions: FilterOption[] = championOptions({
  catalog,
  compModel: null,
  loreChampions: null,
  lane: "",
  selectedChampionIds: [],
}).map((champion) => ({ value: champion.id, label: champion.name, withinReach: false }));
// As with a comp model that has Arcade only within reach.
const themes: FilterOption[] = themeOptions(catalog, null, "within reach").map((option) =>
  option.value === "Arcade" ? { ...option, label: "Arcade - within reach", withinReach: true } : option,
);
const rarities = rarityOptions(catalog);
const lore: FilterOption[] = [
  { value: "ionia", label: "Ionia", withinReach: false },
  { value: "void", label: "The Void", withinReach: false },
];
const OPTIONS: Record<EntryField, FilterOption[]> = {
  champion: champions,
  theme: themes,
  chroma: [],
  rarity: rarities,
  lore,
};

type Case = [string, EntryField, string, Partial<FilterRecord>];

describe("typing in a filter field", () => {
  it.each<Case>([
    [
      "a partial champion name stays as typed",
      "champion",
      "ahr",
      { championText: "ahr", selectedChampionIds: [] },
    ],
    [
      "an exact champion name (any case) becomes an entry",
      "champion",
      " kai'sa ",
      { championText: "", selectedChampionIds: ["Kaisa"] },
    ],
    ["empty champion text clears", "champion", "  ", { championText: "" }],
    ["a skin line by value", "theme", "k/da", { selectedThemes: ["K/DA"], themeText: "" }],
    [
      "a skin line suggestion with the within-reach suffix adds the bare theme",
      "theme",
      "Arcade - within reach",
      { selectedThemes: ["Arcade"] },
    ],
    ["the suffix in any case", "theme", "arcade - WITHIN REACH", { selectedThemes: ["Arcade"] }],
    [
      "a partial skin line is held, spaces and all",
      "theme",
      "Star ",
      { themeText: "Star ", selectedThemes: [] },
    ],
    ["a rarity by code", "rarity", "kEpic", { selectedRarities: ["kEpic"] }],
    ["a rarity by label", "rarity", "legendary", { selectedRarities: ["kLegendary"] }],
    ["a partial rarity is held", "rarity", "leg", { rarityText: "leg", selectedRarities: [] }],
    ["a lore tag by id", "lore", "void", { selectedLoreTags: ["void"] }],
    ["a lore tag by label", "lore", "IONIA", { selectedLoreTags: ["ionia"] }],
  ])("%s", (_name, field, text, expected) => {
    expect(typeInField(DEFAULT_FILTERS, field, text, OPTIONS[field])).toMatchObject(expected);
  });
});

describe("Enter in a filter field", () => {
  it.each<Case>([
    [
      "the first champion containing the text",
      "champion",
      "ahri",
      { selectedChampionIds: ["Ahri"], championText: "" },
    ],
    ["an exact name beats an earlier partial match", "champion", "lux", { selectedChampionIds: ["Lux"] }],
    ["a champion containing the text", "champion", "fort", { selectedChampionIds: ["MissFortune"] }],
    ["a skin line containing the text", "theme", "guard", { selectedThemes: ["Star Guardian"] }],
    ["a rarity label containing the text", "rarity", "gend", { selectedRarities: ["kLegendary"] }],
    ["a lore label containing the text", "lore", "voi", { selectedLoreTags: ["void"] }],
    ["no match changes nothing", "champion", "zzz", { selectedChampionIds: [] }],
    ["empty text changes nothing", "theme", "", { selectedThemes: [] }],
  ])("%s", (_name, field, text, expected) => {
    expect(enterInField(DEFAULT_FILTERS, field, text, OPTIONS[field])).toMatchObject(expected);
  });

  it("adding an entry already chosen changes nothing", () => {
    const filters = { ...DEFAULT_FILTERS, selectedThemes: ["K/DA"] };
    expect(enterInField(filters, "theme", "K/DA", themes)).toBe(filters);
  });
});

it("focusing a field with chosen entries clears its typed text", () => {
  const filters = { ...DEFAULT_FILTERS, rarityText: "leg", chromaText: "ru", selectedRarities: ["kEpic"] };
  expect(focusField(filters, "rarity")).toMatchObject({ rarityText: "" });
  expect(focusField(filters, "chroma")).toBe(filters);
});
