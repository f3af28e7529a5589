// The page side of catalogInEngine.bench.mjs: runs in the web view's JavaScript engine, bundled
// with the catalog builder; the texts and the run count arrive as globals set before it.
import { buildCatalog } from "../buildCatalog.ts";

const { texts, runs, warmUp } = globalThis.CATALOG_BENCH;
const options = { ddragonUrl: "https://ddragon.leagueoflegends.com" };

function parseAll() {
  return {
    version: texts.version,
    language: "en_US",
    championData: JSON.parse(texts.championData),
    skinLines: JSON.parse(texts.skinLines),
    skins: JSON.parse(texts.skins),
    collectionTexts: texts.collectionTexts === undefined ? {} : JSON.parse(texts.collectionTexts),
    statisticsText: texts.statisticsText,
  };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Alternating, sample by sample, after a pause for the page's own start to settle.
setTimeout(() => {
  const runsOf = { build: () => buildCatalog(parseAll(), options), bare: parseAll };
  const samples = { build: [], bare: [] };
  for (let i = 0; i < warmUp + runs; i += 1) {
    for (const [name, run] of Object.entries(runsOf)) {
      const start = performance.now();
      run();
      if (i >= warmUp) samples[name].push(performance.now() - start);
    }
  }
  const figures = Object.fromEntries(
    Object.entries(samples).map(([name, values]) => [
      name,
      { median: median(values), min: Math.min(...values), max: Math.max(...values) },
    ]),
  );
  window.webkit.messageHandlers.done.postMessage(JSON.stringify(figures));
}, 500);
