import { describe, expect, it } from "vitest";
import { type ChipTarget, type ChipWords, buildChips, removeChip } from "./chips";
import { DEFAULT_FILTERS, DEFAULT_TOGGLES, filtersActive } from "./filterRecord";
import { slotsWith } from "./testing/fixtureCatalog";

const WORDS: ChipWords = {
  search: "Search",
  champion: "Champion",
  chroma: "Chroma",
  mastery: "Mastery",
  skinLine: "Skin Line",
  skinRarity: "Skin Rarity",
  lore: "Lore",
  role: "Role",
  withinReach: "Within Reach",
  withinReachSuffix: "within reach",
};

const everything: ChipTarget = {
  filters: {
    ...DEFAULT_FILTERS,
    query: "star",
    championText: "ah",
    selectedChampionIds: ["Jinx"],
    selectedThemes: ["K/DA", "Arcade"],
    rarityText: "leg",
    selectedRarities: ["kEpic"],
    loreText: "io",
    selectedLoreTags: ["void"],
    chromaText: "ru",
    selectedChromas: ["Ruby"],
    mastery: "5plus",
    lane: "MIDDLE" as const,
    excludeBase: false,
  },
  toggles: { dravolinisticOnly: true, withinReach: true, lockLanes: false },
  laneFit: false,
  slots: slotsWith({ 0: { masteryOverride: "3" }, 1: { lockLane: true }, 2: { requireFit: true } }),
};

const chipsOf = (state: ChipTarget) =>
  buildChips({
    ...state,
    words: WORDS,
    championName: (id) => ({ Jinx: "Jinx" })[id] ?? id,
    loreLabel: (id) => ({ void: "The Void" })[id] ?? id,
    compModel: {
      themes: new Set(["K/DA"]),
      withinReachThemes: new Set(["Arcade"]),
      chromas: new Set(["Ruby"]),
      withinReachChromas: new Set(),
      championIds: new Set(),
    },
  });

describe("chips", () => {
  it("one per active filter, in order", () => {
    expect(chipsOf(everything).map((chip) => chip.label)).toEqual([
      "Dravolinistic Only",
      "Search: star",
      "Champion: ah",
      "Champion: Jinx",
      "Skin Line: K/DA",
      "Skin Line: Arcade - within reach",
      "Skin Rarity: leg",
      "Skin Rarity: Epic",
      "Lore: io",
      "Lore: The Void",
      "Chroma: ru",
      "Chroma: Ruby",
      "Mastery: Level 5+",
      "Role: Mid",
      "Base Skins Included",
      "Mastery Overrides",
      "Lane Locks",
      "Lane Fit Off",
      "Require Fit Overrides",
      "Within Reach",
    ]);
  });

  it("Lane Fit shows while on; an exact mastery level reads without +", () => {
    const labels = chipsOf({
      ...everything,
      laneFit: true,
      filters: { ...everything.filters, mastery: "0" },
    }).map((chip) => chip.label);
    expect(labels.slice(0, 2)).toEqual(["Dravolinistic Only", "Lane Fit"]);
    expect(labels).toContain("Mastery: Level 0");
    expect(labels).not.toContain("Lane Fit Off");
  });

  it("no chips with nothing active; Lane Locks only while per-slot lane locks exist", () => {
    const idle = {
      filters: DEFAULT_FILTERS,
      toggles: { ...DEFAULT_TOGGLES, dravolinisticOnly: false },
      laneFit: true,
      slots: slotsWith({ 1: { lockLane: true } }),
    };
    expect(chipsOf(idle)).toEqual([]);
  });

  it("each chip removes exactly what it names, and afterwards nothing is active", () => {
    let state = everything;
    for (let guard = 0; guard < 30; guard += 1) {
      const chips = chipsOf(state);
      if (chips.length === 0) break;
      const next = removeChip(state, chips[0]!.removal);
      const remaining = chipsOf(next).map((chip) => chip.key);
      // The removed chip is gone; every other chip is still there, except that turning
      // "Dravolinistic Only" off also takes "Within Reach" and the lane chips that need it.
      expect(remaining).not.toContain(chips[0]!.key);
      if (chips[0]!.key !== "dravolinistic")
        expect(remaining).toEqual(chips.slice(1).map((chip) => chip.key));
      state = next;
    }
    expect(filtersActive(state, state.slots)).toBe(false);
  });
});
