// @vitest-environment node
import { describe, expect, it } from "vitest";
import { buildCatalog } from "./buildCatalog";
import { LANES } from "./lanes";
import {
  builderLanes,
  collectionCount,
  fitsLane,
  formAt,
  formIndex,
  isBaseSkin,
  obtainable,
  shownName,
} from "./skinQueries";
import { FIXTURE_MIRROR, readMirrorSources } from "./testing/mirrorFiles.mjs";

const sources = readMirrorSources(FIXTURE_MIRROR);
const catalog = buildCatalog(sources, { ddragonUrl: "https://dd.example" });
const withoutLanes = buildCatalog({ ...sources, statisticsText: "" }, { ddragonUrl: "https://dd.example" });

function skin(id: number) {
  const found = catalog.skinById.get(id);
  if (!found) throw new Error(`skin ${id} is not in the catalog`);
  return found;
}

describe("forms", () => {
  const seraphine = skin(147001);

  it.each([
    [undefined, 0],
    [null, 0],
    [Number.NaN, 0],
    [Number.POSITIVE_INFINITY, 0],
    [1, 1],
    [1.9, 1],
    [7, 2],
    [-3, 0],
  ])("index %s of a three-form skin is %i", (requested, expected) => {
    expect(formIndex(seraphine, requested)).toBe(expected);
  });

  it("has no index, form or form name for an ordinary skin", () => {
    const arcade = skin(21007);
    expect(formIndex(arcade, 1)).toBeUndefined();
    expect(formAt(arcade, 1)).toBeUndefined();
    expect(shownName(arcade, 1)).toBe("Arcade Miss Fortune");
  });

  it("shows the selected form's name", () => {
    expect(shownName(seraphine, 7)).toBe("K/DA ALL OUT Seraphine Superstar");
    expect(shownName(seraphine)).toBe("K/DA ALL OUT Seraphine Indie");
  });
});

describe("isBaseSkin", () => {
  it("treats number 0 and a skin named like its champion as base", () => {
    expect(isBaseSkin(skin(89000))).toBe(true);
    expect(isBaseSkin({ num: 4, displayName: "Leona", championName: "Leona" })).toBe(true);
    expect(isBaseSkin(skin(89034))).toBe(false);
  });
});

describe("lanes", () => {
  it("offers an unlisted champion no lane when lane data exists", () => {
    expect(builderLanes(catalog, catalog.championById.get("Annie")!)).toEqual([]);
    expect(builderLanes(catalog, catalog.championById.get("Lux")!)).toEqual(["MIDDLE", "SUPPORT"]);
  });

  it("offers every champion every lane without any lane data", () => {
    for (const champion of withoutLanes.champions)
      expect(builderLanes(withoutLanes, champion)).toEqual(LANES);
    for (const lane of LANES) {
      expect(withoutLanes.skins.every((s) => fitsLane(withoutLanes, s, lane))).toBe(true);
    }
  });

  it.each([
    [222038, "BOTTOM", true],
    [222038, "TOP", false],
    [1031, "MIDDLE", false],
    [1031, null, true],
    [1031, undefined, true],
  ] as const)("skin %i fits lane %s: %s", (id, lane, expected) => {
    expect(fitsLane(catalog, skin(id), lane)).toBe(expected);
  });

  it("lets every skin fit a lane that nobody is listed for", () => {
    const partial = { ...catalog, championIdsByLane: { ...catalog.championIdsByLane, JUNGLE: [] } };
    expect(fitsLane(partial, skin(222038), "JUNGLE")).toBe(true);
  });
});

describe("collectionCount", () => {
  const nonBase = catalog.skins.filter((s) => !isBaseSkin(s)).length;

  it.each([
    ["a player owning only base skins", new Set([103000, 266000, 86000]), 0],
    ["a player owning two skins and a base skin", new Set([103001, 266003, 1000]), 2],
    ["a player owning skins the catalog does not have", new Set([805001, 103099, 999999]), 0],
    ["the all-skins player", null, nonBase],
  ])("counts %s", (_label, owned, expected) => {
    expect(collectionCount(catalog, owned)).toBe(expected);
  });
});

describe("obtainable", () => {
  const store = new Set([21007]);
  it.each([
    ["owned, not on sale", new Set([103001]), store, 103001, true],
    ["on sale, not owned", new Set<number>(), store, 21007, true],
    ["neither owned nor on sale", new Set<number>(), store, 103001, false],
    ["no store list", new Set<number>(), null, 103001, true],
    ["the all-skins player", null, store, 103001, true],
  ])("%s", (_label, owned, storeList, id, expected) => {
    expect(obtainable(owned, storeList, skin(id))).toBe(expected);
  });
});
