/*
 * Test-only command line: the best comps of a board found without "Best comp"'s search, for
 * end-to-end tests that compare what the app filled with an exhaustive answer.
 *
 *   node node_modules/vite-node/vite-node.mjs builder/model/testing/exhaustiveBest.ts <input.json> <way>
 *
 * The input is the app's own search input (its automation handle's `searchInput()`). The way:
 * - "every-comp": tries every comp (`bruteForceComps`); prints the first two;
 * - "line-top-five": for "All Skins" in every slot with any champion in any slot and no mastery,
 *   a line's best is 50 for synergy plus its five champions of the highest rarity points, each
 *   at its best skin; prints the best score over the lines Random offers.
 */
import { readFileSync } from "node:fs";
import { isBaseSkin } from "../../../catalog/skinQueries";
import { unpackCatalog, unpackPlayers, unpackSearch, type PackedSearch } from "../../random/randomTransfer";
import { randomTargets } from "../randomTargets";
import { rarityPoints, roundHalfUp } from "../rating";
import { bruteForceComps } from "./bruteForceComps";

const [file, way] = process.argv.slice(2);
const packed = JSON.parse(readFileSync(file!, "utf8")) as {
  catalog: string;
  players: string;
  search: PackedSearch;
};
const catalog = unpackCatalog(packed.catalog);
const input = unpackSearch(packed.search, catalog, unpackPlayers(packed.players));

if (way === "every-comp") {
  const comps = bruteForceComps(input, 2).map((comp) => ({
    target: comp.target.label,
    score: comp.score,
    skinIds: comp.placements.map((placement) => placement.option.skin.id).sort((a, b) => a - b),
  }));
  console.log(JSON.stringify(comps));
} else if (way === "line-top-five") {
  let best = -1;
  for (const target of randomTargets("skin", catalog, null, input.filters, input.hideLegacyFromRandom)) {
    const byChampion = new Map<string, number>();
    for (const skin of catalog.skins) {
      if (isBaseSkin(skin) || !skin.themes.includes(target.id)) continue;
      const points = rarityPoints(skin, skin.forms.length - 1);
      byChampion.set(skin.championId, Math.max(points, byChampion.get(skin.championId) ?? 0));
    }
    if (byChampion.size < 5) continue;
    const five = [...byChampion.values()].sort((a, b) => b - a).slice(0, 5);
    best = Math.max(best, roundHalfUp(50 + five.reduce((sum, points) => sum + points, 0)));
  }
  console.log(JSON.stringify({ score: best }));
} else {
  console.error(`Unknown way: ${way}`);
  process.exit(2);
}
