import assert from "node:assert/strict";
import { existsSync, readFileSync, readdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { describe, it } from "node:test";
import { storeSkinIds } from "../seed/derive-store-list.mjs";
import { loreIndexDocument } from "../seed/loreIndex.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const lore = JSON.parse(readFileSync(path.join(here, "../seed/champion-lore.json"), "utf8"));

/** Champion ids of a mirror's newest Data Dragon champion file, or undefined without one. */
function mirrorChampions(mirror) {
  const cdn = path.join(mirror, "ddragon/cdn");
  if (!existsSync(cdn)) return undefined;
  for (const version of readdirSync(cdn).sort().reverse()) {
    for (const file of ["championFull.json", "champion.json"]) {
      const full = path.join(cdn, version, "data/en_US", file);
      if (existsSync(full)) return Object.keys(JSON.parse(readFileSync(full, "utf8")).data);
    }
  }
  return undefined;
}

describe("lore index seed", () => {
  it("builds one tag per region, species and faction with its champions sorted, dropping empty tags", () => {
    const document = loreIndexDocument({
      tags: { "region:ionia": "Ionia", "species:vastaya": "Vastaya", "faction:none": "Nobody" },
      champions: { Xayah: ["region:ionia", "species:vastaya"], Ahri: ["region:ionia", "species:vastaya"], Yasuo: ["region:ionia"] },
    });
    assert.deepEqual(document, {
      tags: [
        { id: "region:ionia", label: "Ionia", championIds: ["Ahri", "Xayah", "Yasuo"] },
        { id: "species:vastaya", label: "Vastaya", championIds: ["Ahri", "Xayah"] },
      ],
    });
  });

  it("refuses a champion naming a tag that does not exist", () => {
    assert.throws(() => loreIndexDocument({ tags: {}, champions: { Ahri: ["region:atlantis"] } }), /Ahri.*region:atlantis/);
  });

  // The project's own fixture mirror, and the real game data when it sits beside the repository.
  for (const mirror of ["../../tests/fixtures/catalog-mirror", "../../../shared/catalog-mirror"]) {
    const champions = mirrorChampions(path.join(here, mirror));
    it(`gives every champion of ${path.basename(path.dirname(path.resolve(here, mirror)))}/catalog-mirror a region`, { skip: !champions }, () => {
      const regions = (id) => (lore.champions[id] ?? []).filter((tag) => tag.startsWith("region:"));
      assert.deepEqual(champions.filter((id) => regions(id).length === 0), []);
    });
  }
});

describe("store list seed", () => {
  it("keeps the non-base skins sold for RP", () => {
    const skins = {
      1000: { id: 1000, isBase: true, rarity: "kNoRarity" },
      1001: { id: 1001, isBase: false, rarity: "kNoRarity", isLegacy: false },
      1002: { id: 1002, isBase: false, rarity: "kEpic", isLegacy: true },
      1003: { id: 1003, isBase: false, rarity: "kMythic" },
      1004: { id: 1004, isBase: false, rarity: "kTranscendent" },
      1005: { id: 1005, isBase: false, rarity: "kLegendary", questSkinInfo: { productType: "kTieredSkin" } },
      1006: { id: 1006, isBase: false, rarity: "kEpic", skinClassification: "kRecolor" },
      1007: { id: 1007, isBase: false, rarity: "kUltimate" },
    };
    assert.deepEqual(storeSkinIds(skins), [1001, 1007]);
  });
});
