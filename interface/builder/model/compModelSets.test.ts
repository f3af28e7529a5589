// @vitest-environment node
import { describe, expect, it } from "vitest";
import { LANES } from "../../catalog/lanes";
import { buildCompModel } from "./compModel";
import { matchingTest } from "./compModelMatching";
import { noFilters, player, slotsWith, smallCatalog, toggles, type SkinShape } from "./testing/smallCatalog";

// Seventy champions spread the sets over three 32-bit words.
const THEMES = ["Arcade", "PROJECT", "K/DA", "Star Guardian", "Lunar Revel", "Arcane"];
const champions = Array.from({ length: 70 }, (_, index) => ({
  id: `Champion${String(index).padStart(2, "0")}`,
  key: index + 1,
  lanes: [LANES[index % 5]!, LANES[(index * 3) % 5]!],
}));
const skins: SkinShape[] = champions.flatMap((champion, index) =>
  [1, 2, 3].map((num) => ({
    champion: champion.id,
    num,
    themes: [THEMES[(index * num + num) % THEMES.length]!],
  })),
);
const catalog = smallCatalog(champions, skins);
const nonBase = catalog.skins.filter((skin) => skin.num !== 0);

/** The feasible themes the slow, obvious way: plain sets walked from the catalog. */
function referenceThemes(owned: ReadonlySet<number>[], laneFit: boolean): string[] {
  return catalog.themes.filter((theme) => {
    const sets = owned.map((ids, position) => {
      const set = new Set<string>();
      for (const skin of catalog.skins) {
        if (!ids.has(skin.id) || !skin.themes.includes(theme)) continue;
        if (laneFit && !catalog.lanesByChampionId.get(skin.championId)!.includes(LANES[position]!)) continue;
        set.add(skin.championId);
      }
      return set;
    });
    return matchingTest(sets);
  });
}

describe("comp model sets", () => {
  it("agree with plain sets over random collections and champions beyond the first 32", () => {
    for (let run = 0; run < 40; run += 1) {
      const count = 1 + Math.floor(Math.random() * 5);
      const owned = Array.from(
        { length: count },
        () => new Set(nonBase.filter(() => Math.random() < 0.08).map((skin) => skin.id)),
      );
      const players = owned.map((ids, index) => player(catalog, `p${index}`, [...ids]));
      const laneFit = Math.random() < 0.5;
      const model = buildCompModel({
        catalog,
        slots: slotsWith(players.map((p) => p.id)),
        players,
        filters: noFilters(),
        toggles: toggles({ laneFit }),
        storeList: null,
        loreIndex: null,
      })!;
      expect([...model.themes]).toEqual(referenceThemes(owned, laneFit));
      const catalogOrder = [...new Set(catalog.skins.map((skin) => skin.championId))];
      for (const sets of model.themeCandidates.values()) {
        for (const set of sets) {
          const listed = [...set];
          // Iteration follows the catalog's skin order; size and membership agree with it.
          expect(listed).toEqual(catalogOrder.filter((id) => listed.includes(id)));
          expect(set.size).toBe(listed.length);
          expect(catalogOrder.filter((id) => set.has(id))).toEqual(listed);
        }
      }
    }
  });
});
