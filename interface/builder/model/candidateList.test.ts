import { describe, expect, it } from "vitest";
import type { LoreIndex } from "../../catalog/enrichment";
import { type CandidateInput, candidateList } from "./candidateList";
import { DEFAULT_FILTERS, type FilterRecord } from "./filterRecord";
import { ALL_PLAYER } from "./players";
import type { SlotRecord } from "./slotRecord";
import { catalog, player, slotsWith } from "./testing/fixtureCatalog";

const owner = player({
  ownedSkinIds: new Set([103000, 103001, 103015, 103028, 222004, 222038, 99006, 21060, 1031, 147001]),
  ownedChromaIdsBySkinId: { "103028": [103034], "222038": [222041] },
  championMasteryLevels: { "103": 7, "222": 3 },
});

const lore: LoreIndex = {
  tags: [
    { id: "ionia", label: "Ionia", championIds: ["Ahri"] },
    { id: "piltover", label: "Piltover", championIds: ["Jinx", "Ezreal", "Lux"] },
  ],
  championIdsByTag: new Map([
    ["ionia", ["Ahri"]],
    ["piltover", ["Jinx", "Ezreal", "Lux"]],
  ]),
};

function list(
  options: {
    filters?: Partial<FilterRecord>;
    slots?: SlotRecord[];
    slotId?: string;
    who?: typeof owner;
    laneFit?: boolean;
    verdict?: CandidateInput["verdict"];
  } = {},
) {
  return candidateList({
    catalog,
    slots: options.slots ?? slotsWith({}),
    slotId: options.slotId ?? "slot-3",
    player: options.who ?? owner,
    filters: { ...DEFAULT_FILTERS, ...options.filters },
    laneFit: options.laneFit ?? true,
    loreIndex: lore,
    verdict: options.verdict ?? null,
  });
}
const ids = (result: ReturnType<typeof list>) => result.candidates.map((candidate) => candidate.skin.id);

describe("candidate list", () => {
  it("without a verdict: exactly the owned non-base skins, in catalog order, none within reach", () => {
    const result = list();
    expect(ids(result)).toEqual([103001, 103015, 103028, 1031, 222038, 222004, 99006, 21060, 147001]);
    expect(
      result.candidates.every(
        (candidate) => !candidate.withinReachNeeded && candidate.withinReachAcquisitionLabel === "",
      ),
    ).toBe(true);
    expect(result.unfilteredCount).toBe(9);
  });

  it("base skins only while they are not excluded", () => {
    expect(ids(list({ filters: { excludeBase: false } }))).toContain(103000);
  });

  it.each([
    [
      "a champion lock beats chosen champions and typed text",
      { 2: { championLockId: "Jinx" } },
      { selectedChampionIds: ["Ahri"], championText: "lux" },
      [222038, 222004],
    ],
    ["chosen champions", {}, { selectedChampionIds: ["Ahri", "Lux"] }, [103001, 103015, 103028, 99006]],
    [
      "typed champion text narrows by substring, any case",
      {},
      { championText: " AHR " },
      [103001, 103015, 103028],
    ],
    [
      "typed champion text ignores accents and punctuation",
      {},
      { championText: "Äh'r" },
      [103001, 103015, 103028],
    ],
    [
      "a champion picked in another slot never shows",
      { 0: { sourceId: "all", selectedSkinId: 103015 } },
      {},
      [1031, 222038, 222004, 99006, 21060, 147001],
    ],
    ["chosen skin lines", {}, { selectedThemes: ["Star Guardian"] }, [222004, 99006]],
    [
      "chosen rarities (with Lane Fit off)",
      {},
      { selectedRarities: ["kLegendary", "kUltimate"] },
      [222004, 147001],
    ],
    ["chosen chromas need an owned one on the skin", {}, { selectedChromas: ["Ruby"] }, [103028, 222038]],
    [
      "the slot's mastery filter",
      { 2: { masteryOverride: "5plus" } },
      { mastery: "0" },
      [103001, 103015, 103028],
    ],
    ["the Mastery Level filter when the slot has no override", {}, { mastery: "3" }, [222038, 222004]],
    ["the Role filter", {}, { lane: "SUPPORT" as const }, [99006, 147001]],
    [
      "a search for a lore label finds the tagged champions' skins",
      {},
      { query: "piltover" },
      [222038, 222004, 99006],
    ],
    ["a search matches skin lines and chromas too", {}, { query: "ruby" }, [103028, 1031, 222038, 21060]],
  ])("%s", (_name, slotChanges, filters, expected) => {
    expect(ids(list({ slots: slotsWith(slotChanges), filters, laneFit: false }))).toEqual(expected);
  });

  it("lore alone with Lane Fit on keeps each slot to its own lane; a theme lifts the restriction", () => {
    const filters = { selectedLoreTags: ["piltover"] };
    expect(ids(list({ filters, slotId: "slot-4" }))).toEqual([222038, 222004]);
    expect(ids(list({ filters, slotId: "slot-3" }))).toEqual([99006]);
    expect(ids(list({ filters, slotId: "slot-3", laneFit: false }))).toEqual([222038, 222004, 99006]);
    expect(
      ids(list({ filters: { ...filters, selectedThemes: ["Star Guardian"] }, slotId: "slot-3" })),
    ).toEqual([222004, 99006]);
    // Lane Fit off, but the slot itself requires fit.
    expect(
      ids(list({ filters, slotId: "slot-3", laneFit: false, slots: slotsWith({ 2: { requireFit: true } }) })),
    ).toEqual([99006]);
  });

  it("the verdict hides skins and marks acquisitions; the count leaves it aside", () => {
    const result = list({
      who: owner,
      verdict: (skin) => ({
        mayShow: skin.championId !== "Jinx",
        needsAcquisition: skin.id === 81009 || skin.id === 21007,
      }),
      filters: { selectedChromas: [] },
    });
    expect(ids(result)).toEqual([103001, 103015, 103028, 1031, 81009, 99006, 21007, 21060, 147001]);
    expect(result.unfilteredCount).toBe(9);
    expect(result.candidates.find((candidate) => candidate.skin.id === 81009)).toMatchObject({
      withinReachNeeded: true,
      withinReachAcquisitionLabel: "Arcade Ezreal",
    });
  });

  it("a within-reach label names the chosen chroma the skin has, else the first chosen", () => {
    const result = list({
      who: player({ ownedSkinIds: new Set() }),
      filters: { selectedChromas: ["Catseye", "Ruby"] },
      verdict: () => ({ mayShow: true, needsAcquisition: true }),
    });
    const labels = Object.fromEntries(
      result.candidates.map((candidate) => [candidate.skin.id, candidate.withinReachAcquisitionLabel]),
    );
    expect(labels[103028]).toBe("K/DA ALL OUT Ahri (Ruby)");
    expect(result.unfilteredCount).toBe(0);
  });

  it("the all player takes every skin; a typed champion works without a chosen one", () => {
    const result = list({ who: ALL_PLAYER, filters: { championText: "seraph" } });
    expect(ids(result)).toEqual([147001, 147034]);
    expect(result.unfilteredCount).toBe(2);
  });
});
