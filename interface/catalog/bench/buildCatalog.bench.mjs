// Times the catalog build on a mirror (the real game data by default) beside the bare limit of
// the same run, JSON.parse of the same texts alone, and measures what the finished catalog keeps
// on the heap. Samples of the two alternate, so that the machine's load reaches both alike, and
// with --expose-gc each sample starts on a collected heap, as the app's one load per language
// does; a tight loop would otherwise bill one sample for the garbage another left behind.
// Prints figures only; it never fails on them.
//
//   cd interface
//   node --expose-gc node_modules/vite-node/vite-node.mjs catalog/bench/buildCatalog.bench.mjs [mirror-folder]
import { buildCatalog } from "../buildCatalog.ts";
import {
  hasMirror,
  parseMirrorTexts,
  readMirrorTexts,
  REAL_MIRROR,
  FIXTURE_MIRROR,
} from "../testing/mirrorFiles.mjs";

const RUNS = 20;
const WARM_UP = 3;
const options = { ddragonUrl: "https://ddragon.leagueoflegends.com" };

const root = process.argv[2] ?? (hasMirror(REAL_MIRROR) ? REAL_MIRROR : FIXTURE_MIRROR);
const texts = readMirrorTexts(root);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function collect() {
  if (typeof globalThis.gc !== "function") return false;
  for (let i = 0; i < 3; i += 1) globalThis.gc();
  return true;
}

function time(run) {
  for (let i = 0; i < WARM_UP; i += 1) run();
  const samples = [];
  for (let i = 0; i < RUNS; i += 1) {
    collect();
    const start = performance.now();
    run();
    samples.push(performance.now() - start);
  }
  return { median: median(samples), min: Math.min(...samples), max: Math.max(...samples) };
}

/** Both runs in turn, sample by sample; their figures in the same order. */
function timeAlternating(...runs) {
  for (let i = 0; i < WARM_UP; i += 1) for (const run of runs) run();
  const samples = runs.map(() => []);
  for (let i = 0; i < RUNS; i += 1) {
    runs.forEach((run, index) => {
      collect();
      const start = performance.now();
      run();
      samples[index].push(performance.now() - start);
    });
  }
  return samples.map((values) => ({
    median: median(values),
    min: Math.min(...values),
    max: Math.max(...values),
  }));
}

// The bare limit: the parse the build cannot do without, of every text the build reads.
function parseOnly() {
  for (const text of [texts.championData, texts.skinLines, texts.skins, texts.collectionTexts]) {
    if (typeof text === "string") JSON.parse(text);
  }
}

const parsed = parseMirrorTexts(texts);
const excluded = time(() => buildCatalog(parsed, options));
const [included, bare] = timeAlternating(() => buildCatalog(parseMirrorTexts(texts), options), parseOnly);

// Several catalogs are kept and the growth divided, so one-time costs (compiled code, caches
// warmed by the first builds) do not count as the catalog's own size.
const KEPT = 4;
let retained = "n/a (run node with --expose-gc)";
let kept = [];
if (collect()) {
  const before = process.memoryUsage().heapUsed;
  for (let i = 0; i < KEPT; i += 1) kept.push(buildCatalog(parseMirrorTexts(texts), options));
  collect();
  retained = `${((process.memoryUsage().heapUsed - before) / KEPT / 1024 / 1024).toFixed(2)} MiB`;
}
const catalog = kept[0] ?? buildCatalog(parsed, options);

const bytes = Object.values(texts).reduce(
  (sum, text) => sum + (typeof text === "string" ? text.length : 0),
  0,
);
const ms = (figure) =>
  `median ${figure.median.toFixed(1)} ms (min ${figure.min.toFixed(1)}, max ${figure.max.toFixed(1)})`;
console.log(`Mirror: ${root}`);
console.log(
  `Catalog: ${catalog.champions.length} champions, ${catalog.skins.length} skins, ${catalog.themes.length} themes, ` +
    `${catalog.chromas.length} common chromas; ${(bytes / 1024 / 1024).toFixed(1)} MiB of source text`,
);
console.log(`Build, parse excluded (${RUNS} runs): ${ms(excluded)}`);
console.log(`Build, parse included (${RUNS} runs): ${ms(included)}`);
console.log(`Bare JSON.parse of the same texts (${RUNS} runs, alternating): ${ms(bare)}`);
console.log(
  `Ratio parse + build / bare parse (medians): ${(included.median / bare.median).toFixed(2)}   target <= 1.6`,
);
console.log(`Retained heap of one catalog: ${retained}`);
