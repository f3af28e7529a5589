/*
 * Test-only command line: the best comps of a board found without "Best comp"'s search, for
 * end-to-end tests that compare what the app filled with an exhaustive answer.
 *
 *   node node_modules/vite-node/vite-node.mjs builder/model/testing/exhaustiveBest.ts <input.json> <way>
 *
 * The input is the app's own search input (its automation handle's `searchInput()`). The way:
 * - "every-comp": tries every comp (`bruteForceComps`); prints the first two;
 * - "line-top-five": for "All Skins" in every slot with any champion in any slot, the best score
 *   counted line by line (`lineTopFiveBest`).
 */
import { readFileSync } from "node:fs";
import { unpackCatalog, unpackPlayers, unpackSearch, type PackedSearch } from "../../random/randomTransfer";
import { bruteForceComps } from "./bruteForceComps";
import { lineTopFiveBest } from "./lineTopFive";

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
  console.log(JSON.stringify({ score: lineTopFiveBest(catalog, input.filters, input.hideLegacyFromRandom) }));
} else {
  console.error(`Unknown way: ${way}`);
  process.exit(2);
}
