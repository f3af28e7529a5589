import { describe, expect, it } from "vitest";
import { chromaShortName, findCommonChromas } from "./chromas";
import { clientTextFor } from "./clientText";
import { formsOf } from "./forms";
import { embeddedStatisticsJson, laneTableFrom } from "./laneTable";
import { remoteLoadScreenUrls } from "./loadScreenUrl";
import { rarityLabel, RARITY_ORDER } from "./rarity";
import { compareText, sortShort } from "./compareText";
import { rememberingThemesOfSkinLineName, themesOf } from "./themes";

describe("themesOf", () => {
  it.each([
    [[], ["Arcade: Heroes"], ["Arcade"]],
    [[], ["Battle Boss"], ["Arcade"]],
    [[], ["battle bosses"], ["Arcade"]],
    [[], ["Arcadeland"], ["Arcadeland"]],
    [[], ["Bewitching"], ["Bewitching", "Halloween"]],
    [[], ["  Project: Lasers  "], ["PROJECT"]],
    [[], ["Star Guardian Season 9", "Snow Day"], ["Snow Day", "Star Guardian", "Winter / Christmas"]],
    [[], ["Neo PROJECT"], ["Neo PROJECT"]],
    [[], ["K/DA"], ["K/DA"]],
    [[160], [], ["Blood Moon"]],
    [[12], ["Blood Moon"], ["Blood Moon"]],
    [[5, 54], [], ["Lunar Revel", "World Champions"]],
    [[], ["CLASSIC", " "], ["Other"]],
  ])("ids %j and names %j give %j", (skinLineIds, officialNames, expected) => {
    expect(themesOf({ skinLineIds, officialNames, isBase: false })).toEqual(expected);
    // The catalog build works each skin-line name out once and asks again for every skin.
    const rememberingThemes = rememberingThemesOfSkinLineName();
    for (let ask = 0; ask < 2; ask += 1) {
      expect(themesOf({ skinLineIds, officialNames, isBase: false }, rememberingThemes)).toEqual(expected);
    }
  });

  it("gives a base skin without lines no theme", () => {
    expect(themesOf({ skinLineIds: [], officialNames: ["Classic"], isBase: true })).toEqual([]);
  });
});

describe("sortShort", () => {
  // Pairs sorted by their text only, so that equal texts show whether the order stays stable.
  const byText = (a: [string, number], b: [string, number]) => compareText(a[0], b[0]);

  it.each([0, 1, 2, 3, 5, 16, 17, 40])("orders %i items exactly as the engine's sort", (length) => {
    const texts = ["b", "a", "é", "B", "c", "a", "e"];
    const items = Array.from(
      { length },
      (_, index) => [texts[(index * 5) % texts.length], index] as [string, number],
    );
    expect(sortShort([...items], byText)).toEqual([...items].sort(byText));
  });
});

describe("chromas", () => {
  it.each([
    ["Ahri (Ruby)", "Ruby"],
    ["K/DA ALL OUT Ahri (Rose Quartz) ", "Rose Quartz"],
    ["Star Guardian Jinx (Prestige) (Pearl)", "Pearl"],
    ["Garen Noble Garnet", "Garen Noble Garnet"],
    ["Broken (name", "Broken (name"],
    ["Lux ( )", ""],
    ["Ahri (Ruby))", "Ahri (Ruby))"],
    [")", ")"],
    ["", ""],
    // Every kind of space trim() knows, on either side and inside the parentheses.
    ["Lux (Ruby)\u00a0", "Ruby"],
    ["\tAnnie Noir\n", "Annie Noir"],
    ["Ahri (\u3000Ruby\ufeff)", "Ruby"],
    ["\u2028Garen Noble Garnet\u2003", "Garen Noble Garnet"],
  ])("%j has the short name %j", (name, short) => {
    expect(chromaShortName(name)).toBe(short);
  });

  it("needs five distinct champions, not five skins", () => {
    const ruby = (championKey: number) => ({ championKey, chromas: [{ id: championKey, name: "Ruby" }] });
    expect(findCommonChromas([1, 2, 3, 4, 4].map(ruby))).toEqual(new Set());
    expect(findCommonChromas([1, 2, 3, 4, 5].map(ruby))).toEqual(new Set(["Ruby"]));
    // In any order: one champion's skins apart from each other still count once.
    expect(findCommonChromas([4, 1, 4, 2, 3, 1].map(ruby))).toEqual(new Set());
    expect(findCommonChromas([5, 1, 4, 2, 3, 1].map(ruby))).toEqual(new Set(["Ruby"]));
  });
});

describe("formsOf", () => {
  const champion = { key: 147, loadScreenUrl: (num: number) => `art/${num}` };

  it("has no forms for a single tier", () => {
    expect(formsOf({ questSkinInfo: { tiers: [{ id: 147001, name: "A" }] } }, champion)).toEqual([]);
  });

  it("derives short names from the base name and skips tiers without id or name", () => {
    const forms = formsOf(
      {
        name: "Skins-file Seraphine",
        questSkinInfo: {
          name: " ",
          tiers: [
            { id: 147001, name: "Skins-file Seraphine Indie" },
            { id: 147002, name: "Rising Star", shortName: " Star " },
            { id: 147003 },
            { name: "No id" },
            { id: 147004, name: "Skins-file Seraphine", loadScreenPath: "/x.jpg" },
          ],
        },
      },
      champion,
    );
    expect(forms).toEqual([
      {
        id: 147001,
        num: 1,
        name: "Skins-file Seraphine Indie",
        shortName: "Indie",
        loadScreenUrl: "art/1",
        loadScreenPath: null,
      },
      {
        id: 147002,
        num: 2,
        name: "Rising Star",
        shortName: "Star",
        loadScreenUrl: "art/2",
        loadScreenPath: null,
      },
      {
        id: 147004,
        num: 4,
        name: "Skins-file Seraphine",
        shortName: "Skins-file Seraphine",
        loadScreenUrl: "art/4",
        loadScreenPath: "/x.jpg",
      },
    ]);
  });
});

describe("rarity", () => {
  it.each([
    ["kNoRarity", "No Rarity"],
    ["kEpic", "Epic"],
    ["kTranscendent", "Transcendent"],
    ["kBase", "Base"],
    ["kSuperRare", "Super Rare"],
    [undefined, "No Rarity"],
    ["", "No Rarity"],
  ])("%s reads %s", (code, label) => {
    expect(rarityLabel(code)).toBe(label);
  });

  it("orders rarities from none to transcendent", () => {
    expect(RARITY_ORDER[0]).toBe("kNoRarity");
    expect(RARITY_ORDER.at(-1)).toBe("kTranscendent");
  });
});

describe("clientTextFor", () => {
  it.each([
    ["ko_KR", "챔피언", "크로마"],
    [" es-ES ", "Campeón", "Croma"],
    ["xx_YY", "Champion", "Chroma"],
  ])("uses the fixed words of %j", (language, champion, chroma) => {
    expect(clientTextFor(language, {})).toMatchObject({ champion, chroma });
  });

  it("cleans arrows and falls back to the defaults", () => {
    expect(
      clientTextFor("en_US", {
        control_pane_sorting_mastery_descending: "▲Maestría▼ ",
        collections_champion_grid_search_placeholder: 42,
        collections_sub_nav_skins_viewer: "▼",
      }),
    ).toEqual({
      champion: "Champion",
      chroma: "Chroma",
      mastery: "Maestría",
      search: "Search",
      skins: "Skins",
    });
    expect(clientTextFor("en_US", null)).toMatchObject({
      mastery: "Mastery",
      search: "Search",
      skins: "Skins",
    });
  });
});

describe("lane table", () => {
  const ids = new Map([
    [1, "Annie"],
    [103, "Ahri"],
  ]);

  it("cuts the shortest literal after the first call", () => {
    expect(embeddedStatisticsJson(`a JSON.parse('{"x":1}') b JSON.parse('{"y":2}')`)).toBe('{"x":1}');
    expect(embeddedStatisticsJson("no call here")).toBeUndefined();
    expect(embeddedStatisticsJson("JSON.parse('unterminated")).toBeUndefined();
  });

  it("reads membership only and ignores unknown keys", () => {
    const table = laneTableFrom(
      `JSON.parse('{"MIDDLE":{"103":0,"1":null,"999":1,"ahri":1},"SUPPORT":{"1":{}},"ARAM":{"103":1}}')`,
      ids,
    );
    expect(table.championIdsByLane).toEqual({
      TOP: [],
      JUNGLE: [],
      MIDDLE: ["Ahri", "Annie"],
      BOTTOM: [],
      SUPPORT: ["Annie"],
    });
    expect(table.lanesByChampionId.get("Annie")).toEqual(["MIDDLE", "SUPPORT"]);
  });

  it.each([["JSON.parse('{broken')"], [""], ["JSON.parse('[1,2]')"]])("has no lanes for %j", (script) => {
    const table = laneTableFrom(script, ids);
    expect(Object.values(table.championIdsByLane).flat()).toEqual([]);
    expect(table.lanesByChampionId.size).toBe(0);
  });
});

describe("remoteLoadScreenUrls", () => {
  it.each([
    [{ id: "Ahri", key: 103, name: "Ahri" }, 0, "https://dd/cdn/img/champion/loading/Ahri_0.jpg"],
    [
      { id: "Fiddlesticks", key: 9, name: "Fiddlesticks" },
      2,
      "https://dd/cdn/img/champion/loading/FiddleSticks_2.jpg",
    ],
    [
      { id: "Fiddlesticks", key: 999, name: "Fiddlesticks" },
      1,
      "https://dd/cdn/img/champion/loading/FiddleSticks_1.jpg",
    ],
    [
      { id: "Fiddlesticks", key: 9, name: "Épouvantail" },
      1,
      "https://dd/cdn/img/champion/loading/FiddleSticks_1.jpg",
    ],
  ])("%j number %i", (champion, num, url) => {
    expect(remoteLoadScreenUrls("https://dd", champion)(num)).toBe(url);
  });
});
