// Times the comp model, the picker's synergy verdict and Random on a real catalog with
// generated collections. Prints figures only; it never fails on them.
//
//   cd interface
//   node node_modules/vite-node/vite-node.mjs builder/bench/synergy.bench.mjs [mirror-folder]
import { buildCatalog } from "../../catalog/buildCatalog.ts";
import {
  FIXTURE_MIRROR,
  REAL_MIRROR,
  hasMirror,
  readMirrorSources,
} from "../../catalog/testing/mirrorFiles.mjs";
import { buildCompModel } from "../model/compModel.ts";
import { runRandom } from "../model/random.ts";
import { synergyVerdict } from "../model/verdict.ts";
import { verdictContextFor } from "../model/verdictContext.ts";
import { ANY_COLLECTION_SLOTS, BENCH_FILTERS, BENCH_TOGGLES, fivePlayerSlots } from "./benchBoard.mjs";
import { generatedPlayers, storeListOf } from "./generatedCollections.mjs";

const root = process.argv[2] ?? (hasMirror(REAL_MIRROR) ? REAL_MIRROR : FIXTURE_MIRROR);
const catalog = buildCatalog(readMirrorSources(root), { ddragonUrl: "https://ddragon.leagueoflegends.com" });
const { players, friends } = generatedPlayers(catalog);
const everyone = [...players, ...friends];
const storeList = storeListOf(catalog);

const filters = BENCH_FILTERS;
const toggles = BENCH_TOGGLES;
const fivePlayers = fivePlayerSlots(players);

function stats(samples) {
  const sorted = [...samples].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  const median = sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  return { median, min: sorted[0], max: sorted[sorted.length - 1] };
}

function time(run, runs = 20, warmUp = 3) {
  for (let i = 0; i < warmUp; i += 1) run();
  const samples = [];
  for (let i = 0; i < runs; i += 1) {
    const start = performance.now();
    run();
    samples.push(performance.now() - start);
  }
  return stats(samples);
}

const show = (label, figure, extra = "") =>
  console.log(
    `${label.padEnd(58)} median ${figure.median.toFixed(2)} ms (min ${figure.min.toFixed(2)}, worst ${figure.max.toFixed(2)})${extra}`,
  );

console.log(`Mirror: ${root}`);
// Figures are wall-clock; on a shared machine compare them with the load at the time.
console.log(
  `Load average: ${(await import("node:os"))
    .loadavg()
    .map((load) => load.toFixed(2))
    .join(", ")}`,
);
console.log(
  `Catalog: ${catalog.champions.length} champions, ${catalog.skins.length} skins, ${catalog.themes.length} themes, ` +
    `${catalog.chromas.length} common chromas`,
);
console.log(
  `Players: ${players.map((p) => p.ownedSkinIds.size).join(", ")} skins owned (incl. base); ` +
    `${friends.length} friends of ${Math.min(...friends.map((f) => f.ownedSkinIds.size))}–${Math.max(...friends.map((f) => f.ownedSkinIds.size))}`,
);

const modelInput = (overrides = {}) => ({
  catalog,
  slots: fivePlayers,
  players: everyone,
  filters,
  toggles,
  storeList,
  loreIndex: null,
  ...overrides,
});

const model = buildCompModel(modelInput());
console.log(
  `Comp model: ${model.themes.size} feasible themes, ${model.chromas.size} feasible chromas; ` +
    `within reach on: ${buildCompModel(modelInput({ toggles: { ...toggles, withinReach: true } })).withinReachThemes.size} themes`,
);
show(
  "Comp model, five players, Lane Fit on",
  time(() => buildCompModel(modelInput())),
);
show(
  "Comp model, five players, Within Reach on",
  time(() => buildCompModel(modelInput({ toggles: { ...toggles, withinReach: true } }))),
);
show(
  "Comp model, five players, Lane Fit off",
  time(() => buildCompModel(modelInput({ toggles: { ...toggles, laneFit: false } }))),
);

function verdictPass(model, slotIndex, player, context) {
  let shown = 0;
  for (const skin of catalog.skins) {
    const verdict = synergyVerdict(model, context, fivePlayers[slotIndex].id, player, skin);
    if (verdict?.mayShow) shown += 1;
  }
  return shown;
}
for (const withinReach of [false, true]) {
  const modelHere = buildCompModel(modelInput({ toggles: { ...toggles, withinReach } }));
  const context = verdictContextFor(filters, fivePlayers[4], null, storeList);
  const player = players[4];
  const shown = verdictPass(modelHere, 4, player, context);
  show(
    `Verdict over all ${catalog.skins.length} skins, 900-skin slot${withinReach ? ", Within Reach" : ""}`,
    time(() => verdictPass(modelHere, 4, player, context)),
    ` (${shown} shown)`,
  );
}

function randomFigure(label, input, runs = 20) {
  const samples = [];
  let solved = 0;
  let status = "";
  for (let i = 0; i < runs + 2; i += 1) {
    const start = performance.now();
    const outcome = runRandom(input, Math.random);
    const elapsed = performance.now() - start;
    if (i >= 2) samples.push(elapsed);
    if (outcome.ok) solved += 1;
    status = outcome.status;
  }
  show(label, stats(samples), ` (${solved}/${runs + 2} filled; last: ${status})`);
}

const randomInput = (overrides = {}) => ({
  catalog,
  slots: fivePlayers,
  players: everyone,
  filters,
  toggles,
  mode: "skin",
  hideLegacyFromRandom: true,
  storeList,
  loreIndex: null,
  ...overrides,
});

randomFigure("Random, skin mode, five players, lanes locked", randomInput());
randomFigure(
  "Random, skin mode, five players, lanes locked, Within Reach",
  randomInput({ toggles: { ...toggles, withinReach: true } }),
);
randomFigure(
  "Random, skin mode, five players, lanes free",
  randomInput({ toggles: { ...toggles, lockLanes: false } }),
);
randomFigure("Random, chroma mode, five players, lanes locked", randomInput({ mode: "chroma" }));
const anyCollection = ANY_COLLECTION_SLOTS;
const withFriends = [players[0], players[2], players[4], ...friends];
randomFigure(
  "Random, two Any Collection slots, 20 friends, lanes locked",
  randomInput({ slots: anyCollection, players: withFriends }),
);
randomFigure(
  "Random, two Any Collection slots, 20 friends, Within Reach",
  randomInput({ slots: anyCollection, players: withFriends, toggles: { ...toggles, withinReach: true } }),
);
randomFigure(
  "Random, two Any Collection slots, 20 friends, lanes free",
  randomInput({ slots: anyCollection, players: withFriends, toggles: { ...toggles, lockLanes: false } }),
);
