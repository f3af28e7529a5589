// Times the builder's per-interaction model work on a mirror (the real game data by default):
// one slot's candidate list for "All Skins" and for a generated 600-skin player, with and
// without filters, the option lists and the chips. Prints figures only; it never fails on them.
//
//   cd interface
//   node node_modules/vite-node/vite-node.mjs builder/bench/builderModel.bench.mjs [mirror-folder]
import { buildCatalog } from "../../catalog/buildCatalog.ts";
import {
  FIXTURE_MIRROR,
  REAL_MIRROR,
  hasMirror,
  readMirrorSources,
} from "../../catalog/testing/mirrorFiles.mjs";
import { candidateList } from "../model/candidateList.ts";
import { buildChips } from "../model/chips.ts";
import { DEFAULT_FILTERS, DEFAULT_TOGGLES } from "../model/filterRecord.ts";
import { championOptions, chromaOptions, rarityOptions, themeOptions } from "../model/filterOptions.ts";
import { ALL_PLAYER, buildPlayers } from "../model/players.ts";
import { emptySlots } from "../model/slotRecord.ts";

const RUNS = 200;
const WARM_UP = 20;

const root = process.argv[2] ?? (hasMirror(REAL_MIRROR) ? REAL_MIRROR : FIXTURE_MIRROR);
const catalog = buildCatalog(readMirrorSources(root), { ddragonUrl: "https://ddragon.leagueoflegends.com" });

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function time(run) {
  for (let i = 0; i < WARM_UP; i += 1) run();
  const samples = [];
  for (let i = 0; i < RUNS; i += 1) {
    const start = performance.now();
    run();
    samples.push(performance.now() - start);
  }
  const sorted = [...samples].sort((a, b) => a - b);
  return {
    median: median(samples),
    p95: sorted[Math.floor(sorted.length * 0.95)],
    max: sorted[sorted.length - 1],
  };
}

// A player owning 600 skins spread over the catalog (every n-th non-base skin), with chromas
// and mastery for every champion, so ownership and mastery tests do real work.
const nonBase = catalog.skins.filter((skin) => skin.num !== 0);
const step = nonBase.length / 600;
const owned = Array.from({ length: 600 }, (_, index) => nonBase[Math.floor(index * step)].id);
const chromaMap = Object.fromEntries(
  owned.map((id) => [
    String(id),
    catalog.skinById
      .get(id)
      .chromas.slice(0, 2)
      .map((chroma) => chroma.id),
  ]),
);
const mastery = Object.fromEntries(
  catalog.champions.map((champion, index) => [String(champion.key), index % 8]),
);
const [player600] = buildPlayers(
  {
    displayName: "Bench",
    ownedSkinIds: owned,
    ownedChromaIdsBySkinId: chromaMap,
    championMasteryLevels: mastery,
  },
  [],
);

const slots = emptySlots().map((slot, index) => (index === 2 ? { ...slot, sourceId: "self" } : slot));
// The skin line and common chroma that most skins carry together, so the narrow case still lists skins.
const pairCounts = new Map();
for (const skin of catalog.skins) {
  for (const theme of skin.themes) {
    for (const chroma of skin.commonChromas)
      pairCounts.set(`${theme}\u0000${chroma}`, (pairCounts.get(`${theme}\u0000${chroma}`) ?? 0) + 1);
  }
}
const [popularTheme, popularChroma] = [...pairCounts].sort((a, b) => b[1] - a[1])[0][0].split("\u0000");
const FILTERED = {
  ...DEFAULT_FILTERS,
  query: "a",
  selectedRarities: ["kEpic", "kLegendary"],
  mastery: "3plus",
  lane: "MIDDLE",
};
// A skin line and a chroma.
const NARROW = { ...DEFAULT_FILTERS, selectedThemes: [popularTheme], selectedChromas: [popularChroma] };

const listFor = (player, filters) => () =>
  candidateList({
    catalog,
    slots,
    slotId: "slot-3",
    player,
    filters,
    laneFit: true,
    loreIndex: null,
    verdict: null,
  });

const figures = [
  ["candidate list, All Skins, no filters", listFor(ALL_PLAYER, DEFAULT_FILTERS)],
  ["candidate list, All Skins, filters", listFor(ALL_PLAYER, FILTERED)],
  ["candidate list, 600-skin player, no filters", listFor(player600, DEFAULT_FILTERS)],
  ["candidate list, 600-skin player, filters", listFor(player600, FILTERED)],
  [
    `candidate list, All Skins, skin line ${popularTheme} + chroma ${popularChroma}`,
    listFor(ALL_PLAYER, NARROW),
  ],
  [
    "option lists (champion, skin line, rarity, chroma)",
    () => {
      championOptions({
        catalog,
        compModel: null,
        loreChampions: null,
        lane: "MIDDLE",
        selectedChampionIds: [],
      });
      themeOptions(catalog, null, "within reach");
      rarityOptions(catalog);
      chromaOptions(catalog, null, "within reach");
    },
  ],
  [
    "chips (every kind active)",
    () =>
      buildChips({
        filters: {
          ...FILTERED,
          championText: "ah",
          rarityText: "x",
          loreText: "y",
          chromaText: "z",
          excludeBase: false,
        },
        toggles: { ...DEFAULT_TOGGLES, withinReach: true, lockLanes: false },
        laneFit: false,
        slots: slots.map((slot) => ({ ...slot, masteryOverride: "2", requireFit: true })),
        words: {
          search: "Search",
          champion: "Champion",
          chroma: "Chroma",
          mastery: "Mastery",
          skinLine: "Skin Line",
          skinRarity: "Skin Rarity",
          lore: "Lore",
          role: "Role",
          withinReach: "Within Reach",
          withinReachSuffix: "within reach",
        },
        championName: (id) => catalog.championById.get(id)?.name ?? id,
        loreLabel: (id) => id,
        compModel: null,
      }),
  ],
];

console.log(`Mirror: ${root}`);
console.log(
  `Catalog: ${catalog.champions.length} champions, ${catalog.skins.length} skins; 600-skin player; ${RUNS} runs each`,
);
for (const [name, run] of figures) {
  const figure = time(run);
  const size = name.startsWith("candidate") ? ` (${run().candidates.length} shown)` : "";
  console.log(
    `${name}: median ${figure.median.toFixed(3)} ms, p95 ${figure.p95.toFixed(3)} ms, max ${figure.max.toFixed(3)} ms${size}`,
  );
}
