// Times "Best comp" beside Random, in the same run and on the same inputs: the real game data
// by default, five generated players of 400–1,100 skins, and two "Any Collection" slots among
// 20 friends. Prints figures only; it never fails on them.
//
//   cd interface
//   node node_modules/vite-node/vite-node.mjs builder/bench/bestComp.bench.mjs [mirror-folder]
import { loadavg } from "node:os";
import { buildCatalog } from "../../catalog/buildCatalog.ts";
import {
  FIXTURE_MIRROR,
  REAL_MIRROR,
  hasMirror,
  readMirrorSources,
} from "../../catalog/testing/mirrorFiles.mjs";
import { bestComps } from "../model/bestComp.ts";
import { runRandom } from "../model/random.ts";
import { ANY_COLLECTION_SLOTS, BENCH_FILTERS, BENCH_TOGGLES, fivePlayerSlots } from "./benchBoard.mjs";
import { generatedPlayers, storeListOf } from "./generatedCollections.mjs";

const RUNS = 20;
const WARM_UP = 3;

const root = process.argv[2] ?? (hasMirror(REAL_MIRROR) ? REAL_MIRROR : FIXTURE_MIRROR);
const catalog = buildCatalog(readMirrorSources(root), { ddragonUrl: "https://ddragon.leagueoflegends.com" });
const { players, friends } = generatedPlayers(catalog, 11, [400, 575, 750, 925, 1100]);

const filters = BENCH_FILTERS;
const toggles = BENCH_TOGGLES;
const fivePlayers = fivePlayerSlots(players);
const anyCollection = ANY_COLLECTION_SLOTS;
const withFriends = [players[0], players[2], players[4], ...friends];

const inputOf = (overrides = {}) => ({
  catalog,
  slots: fivePlayers,
  players: [...players, ...friends],
  filters,
  toggles,
  mode: "skin",
  hideLegacyFromRandom: true,
  storeList: storeListOf(catalog),
  loreIndex: null,
  ...overrides,
});

function stats(samples) {
  const sorted = [...samples].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  const median = sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  return { median, worst: sorted[sorted.length - 1] };
}

/** Random and Best comp take turns, so both see the same load. */
function measure(input) {
  const random = [];
  const best = [];
  let outcome = null;
  for (let i = 0; i < WARM_UP + RUNS; i += 1) {
    let start = performance.now();
    runRandom(input, Math.random);
    const randomTime = performance.now() - start;
    start = performance.now();
    outcome = bestComps(input);
    const bestTime = performance.now() - start;
    if (i >= WARM_UP) {
      random.push(randomTime);
      best.push(bestTime);
    }
  }
  return { random: stats(random), best: stats(best), outcome };
}

const cases = [
  ["five players, lanes locked, Lane Fit", inputOf()],
  ["five players, lanes locked, Within Reach", inputOf({ toggles: { ...toggles, withinReach: true } })],
  ["five players, lanes free", inputOf({ toggles: { ...toggles, lockLanes: false } })],
  ["five players, chroma mode", inputOf({ mode: "chroma" })],
  ["two Any Collection slots, 20 friends", inputOf({ slots: anyCollection, players: withFriends })],
  [
    "two Any Collection slots, 20 friends, lanes free",
    inputOf({ slots: anyCollection, players: withFriends, toggles: { ...toggles, lockLanes: false } }),
  ],
];

console.log(`Mirror: ${root}`);
// Figures are wall-clock; on a shared machine compare them with the load at the time.
console.log(
  `Load average: ${loadavg()
    .map((load) => load.toFixed(2))
    .join(", ")}`,
);
console.log(
  `Catalog: ${catalog.champions.length} champions, ${catalog.skins.length} skins; players of ` +
    `${players.map((p) => p.ownedSkinIds.size).join(", ")} skins (incl. base); ${friends.length} friends; ${RUNS} runs each`,
);
const ms = (value) => `${value.toFixed(1)} ms`;
for (const [label, input] of cases) {
  const { random, best, outcome } = measure(input);
  const first = outcome.ok
    ? `${outcome.comps[0].target.label} ${outcome.comps[0].score}, ${outcome.comps.length} comps`
    : outcome.status;
  console.log(
    `${label.padEnd(50)} Random median ${ms(random.median)}, worst ${ms(random.worst)} | ` +
      `Best comp median ${ms(best.median)}, worst ${ms(best.worst)} ` +
      `(${(best.median / random.median).toFixed(2)}× Random) — ${first}`,
  );
}
