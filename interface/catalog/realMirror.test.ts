// @vitest-environment node
// Builds the catalog from the full public game data when this machine has a copy of it; the
// project does not depend on it, so everything here is skipped without it.
import { describe, expect, it } from "vitest";
import { startMirrorServer } from "../../tools/catalog-server/server.mjs";
import { buildCatalog } from "./buildCatalog";
import { compareText } from "./compareText";
import { LANES } from "./lanes";
import { createCatalogLoader } from "./loadCatalog";
import {
  hasMirror,
  parseMirrorTexts,
  readLocalizedSkinsText,
  readMirrorSources,
  readMirrorTexts,
  REAL_MIRROR,
} from "./testing/mirrorFiles.mjs";

function isSorted<T>(items: readonly T[], compare: (a: T, b: T) => number): boolean {
  return items.every((item, index) => index === 0 || compare(items[index - 1] as T, item) <= 0);
}

describe.skipIf(!hasMirror(REAL_MIRROR))("catalog from the real game data", () => {
  it("keeps its invariants", () => {
    const catalog = buildCatalog(readMirrorSources(REAL_MIRROR), { ddragonUrl: "https://dd.example" });

    expect(catalog.champions.length).toBeGreaterThan(150);
    expect(catalog.skins.length).toBeGreaterThan(1500);
    expect(new Set(catalog.skins.map((skin) => skin.id)).size).toBe(catalog.skins.length);
    expect(catalog.skinById.size).toBe(catalog.skins.length);
    expect(new Set(catalog.champions.map((champion) => champion.id)).size).toBe(catalog.champions.length);

    for (const skin of catalog.skins) {
      const champion = catalog.championById.get(skin.championId);
      expect(champion?.key).toBe(skin.championKey);
      expect(skin.championName).toBe(champion?.name);
      expect(skin.num).toBe(skin.id - skin.championKey * 1000);
      expect(skin.themes.some((theme) => theme.toLowerCase() === "classic")).toBe(false);
    }

    expect(isSorted(catalog.champions, (a, b) => compareText(a.name, b.name))).toBe(true);
    expect(
      isSorted(
        catalog.skins,
        (a, b) => compareText(a.championName, b.championName) || compareText(a.displayName, b.displayName),
      ),
    ).toBe(true);
    expect(isSorted(catalog.themes, compareText)).toBe(true);
    expect(new Set(catalog.themes).size).toBe(catalog.themes.length);
    expect(isSorted(catalog.chromas, compareText)).toBe(true);
    expect(catalog.chromas).toContain("Ruby");
    for (const lane of LANES) expect(isSorted(catalog.championIdsByLane[lane], compareText)).toBe(true);
  });

  it.skipIf(readLocalizedSkinsText(REAL_MIRROR, "zh_CN") === undefined)(
    "finds as many common chromas in Chinese as in English, through the default names",
    () => {
      const english = buildCatalog(readMirrorSources(REAL_MIRROR), { ddragonUrl: "https://dd.example" });
      // The mirror has Chinese skins but only English champion data; the chroma names are what counts.
      const chineseTexts = {
        ...readMirrorTexts(REAL_MIRROR),
        skins: readLocalizedSkinsText(REAL_MIRROR, "zh_CN") ?? "",
      };
      const chineseSources = parseMirrorTexts(chineseTexts, "zh_CN");
      const withoutDefaults = buildCatalog(chineseSources, { ddragonUrl: "https://dd.example" });
      const chinese = buildCatalog(
        { ...chineseSources, defaultSkins: readMirrorSources(REAL_MIRROR).skins },
        { ddragonUrl: "https://dd.example" },
      );

      expect(english.chromas.length).toBeGreaterThan(50);
      expect(withoutDefaults.chromas).toEqual([]);
      expect(chinese.chromas).toHaveLength(english.chromas.length);
      // A rank chroma has one Chinese word on every skin; a colour chroma has a word per skin.
      expect(chinese.chromas).toEqual(expect.arrayContaining(["最强王者", "Ruby"]));
      const rubyChampions = new Set(
        chinese.skins.filter((skin) => skin.commonChromas.includes("Ruby")).map((skin) => skin.championKey),
      );
      expect(rubyChampions.size).toBeGreaterThanOrEqual(5);
      // Three builds of the full game data: slow on a busy machine, not a time budget.
    },
    60_000,
  );

  it("loads through the mirror server although two optional files are missing", async () => {
    const mirror = await startMirrorServer({ root: REAL_MIRROR, port: 0 });
    try {
      const load = createCatalogLoader({
        servers: () => ({ ddragonUrl: mirror.ddragonUrl, cdragonUrl: mirror.cdragonUrl }),
        storage: () => undefined,
      });
      const catalog = await load("en_US");
      expect(catalog.clientText.mastery).toBe("Mastery");
      expect(catalog.champions.every((champion) => champion.lanes.length === 0)).toBe(true);
      // Locke is newer than the champion data, so his skins have no champion.
      expect(catalog.skinById.has(805000)).toBe(false);
    } finally {
      await mirror.close();
    }
  });
});
