// @vitest-environment node
import { describe, expect, it } from "vitest";
import { pressContext, targetCandidates } from "./bestCompCandidates";
import { TopComps } from "./bestCompRanking";
import { searchTarget } from "./bestCompSearch";
import type { RankedComp } from "./bestCompTypes";
import { randomEntries } from "./randomEntries";
import { filterRules, targetSkins } from "./randomOptions";
import type { RandomInput, RandomTarget } from "./randomTypes";
import { noFilters, player, slotsWith, smallCatalog, toggles } from "./testing/smallCatalog";

// Five champions, each locked to its slot, in two skins with the Ruby chroma: plain Arcade
// skins, and Exalted ones that share Bravo four times and leave Cosmic alone (70.5 → 71).
const CHAMPIONS = ["A", "B", "C", "D", "E"];
const catalog = smallCatalog(
  CHAMPIONS.map((id, index) => ({ id, key: index + 1 })),
  [
    ...CHAMPIONS.map((champion) => ({
      champion,
      num: 1,
      themes: ["Arcade"],
      rarity: "kNoRarity",
      chromas: ["Ruby"],
    })),
    ...CHAMPIONS.map((champion) => ({
      champion,
      num: 2,
      themes: [champion === "E" ? "Cosmic" : "Bravo"],
      rarity: "kExalted",
      chromas: ["Ruby"],
    })),
  ],
);
const input: RandomInput = {
  catalog,
  slots: slotsWith(
    ["all", "all", "all", "all", "all"],
    Object.fromEntries(CHAMPIONS.map((id, index) => [index, { championLockId: id }])),
  ),
  players: [player(catalog, "all", null)],
  filters: noFilters(),
  toggles: toggles(),
  mode: "chroma",
  hideLegacyFromRandom: true,
  storeList: null,
  loreIndex: null,
};
const ruby: RandomTarget = { mode: "chroma", id: "Ruby", label: "Ruby" };

describe("the search's cuts", () => {
  it("a comp whose largest shared group is one short of the comp still beats a kept comp below it", () => {
    const rules = filterRules(input, catalog);
    const entries = randomEntries(input.slots, input.players, catalog, input.filters, input.toggles);
    const context = pressContext(input, rules, entries);
    const { rows, anyFriend, layout } = targetCandidates(context, ruby, targetSkins(rules, ruby), false)!;
    const top = new TopComps(1);
    // A kept comp of 70, which a bound that held groups to three (5 × 6.5 + 35 = 67.5) would
    // wrongly take as out of reach.
    const kept: RankedComp = {
      target: { mode: "chroma", id: "Aaa", label: "Aaa" },
      picks: [],
      score: 70,
      synergy: 0,
      rarity: 0,
      mastery: 0,
      identity: "kept",
    };
    top.offer(kept);
    searchTarget(
      {
        target: ruby,
        candidates: rows,
        anyFriend,
        layout,
        budget: 0,
        fixedSynergy: null,
        largestGroup: 4,
        championCount: catalog.champions.length,
        playerCount: context.playerNumbers.size,
      },
      top,
    );
    const [best] = top.list();
    expect([best!.score, best!.picks.map((pick) => pick.option.skin.num)]).toEqual([71, [2, 2, 2, 2, 2]]);
  });
});
