import { describe, expect, it } from "vitest";
import { DEFAULT_FILTERS, type FilterRecord } from "./filterRecord";
import { type FilterOption, championOptions, rarityOptions, themeOptions } from "./filterOptions";
import { catalog } from "./testing/fixtureCatalog";
import {
  type EntryField,
  chooseInField,
  chosenEntries,
  enterInField,
  focusField,
  typeInField,
  typedText,
} from "./typedEntries";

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

// Names as the game data spells them, with the pairs where one name starts another.
const named = (names: readonly (string | readonly [string, string])[]): FilterOption[] =>
  names.map((name) =>
    typeof name === "string"
      ? { value: name, label: name, withinReach: false }
      : { value: name[0], label: name[1], withinReach: false },
  );
const REAL_NAMES: Record<"champion" | "theme" | "chroma", FilterOption[]> = {
  champion: named([
    ["DrMundo", "Dr. Mundo"],
    ["Kaisa", "Kai'Sa"],
    ["Nunu", "Nunu & Willump"],
    ["Vi", "Vi"],
    ["Viego", "Viego"],
    ["Viktor", "Viktor"],
  ]),
  theme: named([
    "Crime City",
    "Crime City Nightmare",
    "K/DA",
    "Mecha",
    "Mecha Kingdoms",
    "Spirit Blossom",
    "Spirit Blossom Springs",
    "World Champions",
    "World Champions: 2011",
    "World Champions: 2017",
    "World Championship",
  ]),
  chroma: named(["Gold", "Golden", "Golden Tiger", "Vivid", "Vivida"]),
};

/** Types `text` one letter at a time into a field that shows what the store holds. */
function typeLetterByLetter(field: EntryField, text: string, options: readonly FilterOption[]) {
  let filters = DEFAULT_FILTERS;
  for (const letter of text) {
    filters = typeInField(filters, field, typedText(filters, field) + letter, options);
  }
  return filters;
}

describe("typing a name letter by letter", () => {
  it.each<[EntryField & keyof typeof REAL_NAMES, string, readonly string[], string]>([
    ["champion", "viktor", ["Viktor"], ""],
    ["champion", "viego", ["Viego"], ""],
    ["champion", "vi", [], "vi"],
    ["champion", "kaisa", ["Kaisa"], ""],
    ["champion", "KAI'SA", ["Kaisa"], ""],
    ["champion", "dr mundo", ["DrMundo"], ""],
    ["champion", "nunu", [], "nunu"],
    ["champion", "nunu willump", ["Nunu"], ""],
    ["theme", "mecha kingdoms", ["Mecha Kingdoms"], ""],
    ["theme", "mecha", [], "mecha"],
    ["theme", "spirit blossom springs", ["Spirit Blossom Springs"], ""],
    ["theme", "crime city nightmare", ["Crime City Nightmare"], ""],
    ["theme", "world champions 2017", ["World Champions: 2017"], ""],
    ["theme", "world championship", ["World Championship"], ""],
    ["theme", "world champions", [], "world champions"],
    ["theme", "kda", ["K/DA"], ""],
    ["chroma", "gold", [], "gold"],
    ["chroma", "golden", [], "golden"],
    ["chroma", "golden tiger", ["Golden Tiger"], ""],
    ["chroma", "vivida", ["Vivida"], ""],
  ])("%s: %s", (field, text, chosen, left) => {
    const filters = typeLetterByLetter(field, text, REAL_NAMES[field]);
    expect(chosenEntries(filters, field)).toEqual(chosen);
    expect(typedText(filters, field)).toBe(left);
  });

  it.each<[EntryField & keyof typeof REAL_NAMES, string, string]>([
    ["champion", "vi", "Vi"],
    ["champion", "nunu", "Nunu"],
    ["theme", "mecha", "Mecha"],
    ["theme", "world champions", "World Champions"],
    ["chroma", "golden", "Golden"],
  ])("a name another one starts with waits for Enter: %s %s", (field, text, value) => {
    const options = REAL_NAMES[field];
    const filters = enterInField(typeLetterByLetter(field, text, options), field, text, options);
    expect(chosenEntries(filters, field)).toEqual([value]);
  });
});

describe("choosing and Enter", () => {
  it("a chosen suggestion is added even when a longer name starts with it", () => {
    expect(chooseInField(DEFAULT_FILTERS, "champion", "Vi").selectedChampionIds).toEqual(["Vi"]);
  });

  it("Enter on part of a name takes the first option not chosen yet", () => {
    const filters = { ...DEFAULT_FILTERS, selectedChromas: ["Gold"] };
    expect(enterInField(filters, "chroma", "gol", REAL_NAMES.chroma).selectedChromas).toEqual([
      "Gold",
      "Golden",
    ]);
  });
});
