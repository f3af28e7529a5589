// The bare counterpart of a Random press in the app: the same search, in plain Node, on the very
// input the app's worker got (its catalog, players and search as packed for the worker, read from
// the page by scripts/bench-random and saved as JSON). Prints one JSON line of figures.
//
//   cd interface
//   node node_modules/vite-node/vite-node.mjs builder/bench/randomSameInput.mjs <input.json> [runs]
import { readFileSync } from "node:fs";
import { runRandom } from "../model/random.ts";
import { unpackCatalog, unpackPlayers, unpackSearch } from "../random/randomTransfer.ts";

const [file, runsText = "20"] = process.argv.slice(2);
const runs = Number(runsText);
const packed = JSON.parse(readFileSync(file, "utf8"));
const input = unpackSearch(packed.search, unpackCatalog(packed.catalog), unpackPlayers(packed.players));

const elapsed = [];
let status = "";
// Two presses to warm up, as in the app's figures.
for (let run = 0; run < runs + 2; run += 1) {
  const start = performance.now();
  const outcome = runRandom(input, Math.random);
  if (run >= 2) elapsed.push(performance.now() - start);
  status = outcome.status;
}
elapsed.sort((a, b) => a - b);
const middle = Math.floor(elapsed.length / 2);
const median = elapsed.length % 2 ? elapsed[middle] : (elapsed[middle - 1] + elapsed[middle]) / 2;
console.log(JSON.stringify({ median, worst: elapsed[elapsed.length - 1], status }));
