// @vitest-environment node
import { describe, expect, it } from "vitest";
import { buildCatalog } from "./buildCatalog";
import type { Catalog } from "./catalogTypes";
import { FIXTURE_MIRROR, readMirrorSources } from "./testing/mirrorFiles.mjs";

const DDRAGON = "https://dd.example";

function fixtureCatalog(
  language = "en_US",
  overrides: Partial<Parameters<typeof buildCatalog>[0]> = {},
): Catalog {
  return buildCatalog(
    { ...readMirrorSources(FIXTURE_MIRROR, language), ...overrides },
    { ddragonUrl: DDRAGON },
  );
}

const catalog = fixtureCatalog();

function skin(id: number) {
  const found = catalog.skinById.get(id);
  if (!found) throw new Error(`skin ${id} is not in the catalog`);
  return found;
}

describe("buildCatalog on the offline fixture", () => {
  it("derives the champion and number from the skin id", () => {
    const aatrox = skin(266003);
    expect(aatrox).toMatchObject({
      championKey: 266,
      championId: "Aatrox",
      championName: "Aatrox",
      num: 3,
      name: "Sea Hunter Aatrox",
      displayName: "Sea Hunter Aatrox",
      loadScreenUrl: `${DDRAGON}/cdn/img/champion/loading/Aatrox_3.jpg`,
    });
    expect(aatrox.loadScreenUrl.endsWith("_3.jpg")).toBe(true);
  });

  it("spells Fiddlesticks' art files with a capital S", () => {
    expect(skin(9001).loadScreenUrl).toBe(`${DDRAGON}/cdn/img/champion/loading/FiddleSticks_1.jpg`);
    expect(skin(9000).loadScreenUrl).toBe(`${DDRAGON}/cdn/img/champion/loading/FiddleSticks_0.jpg`);
  });

  it("names base skins after the champion and gives them the base rarity", () => {
    expect(skin(103000)).toMatchObject({ name: "default", displayName: "Ahri", rarity: "kBase", num: 0 });
    expect(skin(1003)).toMatchObject({ rarity: "kLegendary", isLegacy: true });
  });

  it("falls back to the skins file's name for skins the champion data does not list", () => {
    expect(skin(9040).name).toBe("Battle Boss Fiddlesticks");
  });

  it("drops recolors and skins of unknown champions", () => {
    expect(catalog.skinById.has(103099)).toBe(false);
    expect(catalog.skinById.has(805000)).toBe(false);
    expect(catalog.skinById.has(805001)).toBe(false);
    expect(catalog.skins).toHaveLength(catalog.skinById.size);
  });

  it.each([
    [103000, [], "a base skin in no skin line has no theme"],
    [86000, [], "a base skin in the Classic line has no theme"],
    [99072, ["Other"], "a non-base skin in no skin line"],
    [1003, ["Storybook"], "a Classic line next to a real one"],
    [21007, ["Arcade"], "Arcade line by id and name"],
    [9040, ["Arcade"], "a line named Battle Boss, matched by name only"],
    [21018, ["Bewitching", "Halloween"], "Bewitching also counts as Halloween"],
    [1031, ["Fright Night", "Halloween"], "seasonal pattern inside the name"],
    [222012, ["Snowdown Showdown", "Winter / Christmas"], "winter pattern"],
    [222004, ["Star Guardian"], "Star Guardian season line"],
    [81006, ["World Champions", "World Champions: 2012"], "World Champions by id, the name kept as its own"],
    [103015, ["K/DA"], "K/DA"],
  ])("themes of skin %i are %j (%s)", (id, themes) => {
    expect(skin(id).themes).toEqual(themes);
  });

  it("never lists Classic as a theme and lists the rest once, sorted", () => {
    expect(catalog.themes.some((theme) => theme.toLowerCase() === "classic")).toBe(false);
    expect(catalog.themes).toContain("Other");
    expect(catalog.themes).toEqual([...new Set(catalog.themes)].sort(new Intl.Collator().compare));
  });

  it("makes a chroma name common only when five different champions wear it", () => {
    // Ruby: five champions, one of them on a base skin. Rose Quartz: four champions.
    // Catseye: five skins but only four champions.
    expect(catalog.chromas).toEqual(["Ruby"]);
    expect(skin(86000).commonChromas).toEqual(["Ruby"]);
    expect(skin(222038).commonChromas).toEqual(["Ruby"]);
    expect(skin(222038).chromas.map((chroma) => chroma.name)).toEqual(["Catseye", "Rose Quartz", "Ruby"]);
    expect(skin(222004).commonChromas).toEqual([]);
  });

  it("shortens chroma names and drops chromas without a name", () => {
    expect(skin(103001).chromas).toEqual([{ id: 103052, name: "Ahri-versary" }]);
    expect(skin(86000).chromas).toEqual([
      { id: 86007, name: "Garen Noble Garnet" },
      { id: 86050, name: "Ruby" },
    ]);
    expect(skin(99018).chromas).toEqual([]);
  });

  it("gives tiered and quest skins one form per tier", () => {
    const seraphine = skin(147001);
    expect(seraphine.questSkinProductType).toBe("kQuestSkin");
    expect(seraphine.forms.map((form) => [form.id, form.num, form.shortName])).toEqual([
      [147001, 1, "Indie"],
      [147002, 2, "Rising Star"],
      [147003, 3, "Superstar"],
    ]);
    expect(seraphine.forms[2]?.loadScreenUrl).toBe(`${DDRAGON}/cdn/img/champion/loading/Seraphine_3.jpg`);
    expect(seraphine.forms[2]?.loadScreenPath).toMatch(/Seraphine/);
    expect(skin(145070).questSkinProductType).toBe("kTieredSkin");
    expect(skin(145070).forms).toHaveLength(2);
    expect(skin(21007).forms).toEqual([]);
  });

  it("sorts champions by name and skins by champion name, then display name", () => {
    const names = catalog.champions.map((champion) => champion.name);
    expect(names).toEqual([...names].sort(new Intl.Collator().compare));
    const ahri = catalog.skins.filter((s) => s.championId === "Ahri").map((s) => s.displayName);
    expect(ahri).toEqual(["Ahri", "Arcade Ahri", "Dynasty Ahri", "K/DA Ahri", "K/DA ALL OUT Ahri"]);
    const championOrder = [...new Set(catalog.skins.map((s) => s.championName))];
    expect(championOrder).toEqual(names);
  });

  it("reads lanes from the first embedded table only", () => {
    expect(catalog.championIdsByLane).toEqual({
      TOP: ["Aatrox", "Garen"],
      JUNGLE: ["Fiddlesticks"],
      MIDDLE: ["Ahri", "Lux"],
      BOTTOM: ["Ezreal", "Jinx", "Kaisa", "MissFortune", "Seraphine"],
      SUPPORT: ["Leona", "Lux", "Seraphine"],
    });
    expect(catalog.championById.get("Lux")?.lanes).toEqual(["MIDDLE", "SUPPORT"]);
    expect(catalog.championById.get("Annie")?.lanes).toEqual([]);
  });

  it("takes the client words from the collection texts, cleaned", () => {
    expect(catalog.clientText).toEqual({
      champion: "Champion",
      chroma: "Chroma",
      mastery: "Mastery",
      search: "Search",
      skins: "Skins",
    });
  });

  it("builds the French catalog from the French files, with English skins and default words", () => {
    const french = fixtureCatalog("fr_FR");
    expect(french.language).toBe("fr_FR");
    expect(french.skinById.get(103001)?.name).toBe("Ahri dynastie");
    expect(french.skinById.get(21018)?.officialSkinlines).toEqual(["Ensorceleuses"]);
    // Skin-line ids still find their themes when the names are not English.
    expect(french.skinById.get(21007)?.themes).toContain("Arcade");
    expect(french.clientText).toEqual({
      champion: "Champion",
      chroma: "Chroma",
      mastery: "Maîtrise",
      search: "Search",
      skins: "Skins",
    });
  });

  it("survives missing optional files and junk content", () => {
    const bare = fixtureCatalog("en_US", { statisticsText: "", collectionTexts: {} });
    expect(Object.values(bare.championIdsByLane).every((ids) => ids.length === 0)).toBe(true);
    expect(bare.champions.every((champion) => champion.lanes.length === 0)).toBe(true);
    expect(bare.clientText.mastery).toBe("Mastery");

    const junk = buildCatalog(
      {
        version: "1",
        language: "en_US",
        championData: {
          data: { Broken: { key: "x" }, Ahri: { key: "103", name: "Ahri", skins: [{ id: "nope" }] } },
        },
        skinLines: "not a list",
        skins: [
          null,
          { id: "abc" },
          { id: 103001, name: "Dynasty Ahri", chromas: [{ name: "no id" }], skinLines: 5 },
        ],
        collectionTexts: [],
        statisticsText: "JSON.parse('{not json}')",
      },
      { ddragonUrl: DDRAGON },
    );
    expect(junk.champions.map((champion) => champion.id)).toEqual(["Ahri"]);
    expect(junk.skins.map((s) => [s.id, s.name, s.themes])).toEqual([[103001, "Dynasty Ahri", ["Other"]]]);
  });
});
