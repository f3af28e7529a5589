// Made-up collections over a real catalog, for the synergy benchmarks: players owning a few
// hundred skins each with some of their chromas and mastery on every champion they own. A
// small seeded generator keeps the figures comparable from run to run; Random itself still
// draws from Math.random.
import { isBaseSkin } from "../../catalog/skinQueries.ts";
import { seeded } from "./seededRandom.mjs";

/** A player owning `count` random non-base skins, the base skins of those champions, ~30% of their chromas. */
export function generatedPlayer(catalog, id, kind, count, random) {
  const nonBase = catalog.skins.filter((skin) => !isBaseSkin(skin));
  const chosen = new Set();
  while (chosen.size < Math.min(count, nonBase.length))
    chosen.add(nonBase[Math.floor(random() * nonBase.length)]);
  const owned = new Set();
  const champions = new Set();
  const chromas = {};
  for (const skin of chosen) {
    owned.add(skin.id);
    champions.add(skin.championId);
    const ownedChromas = skin.chromas.filter(() => random() < 0.3).map((chroma) => chroma.id);
    if (ownedChromas.length > 0) chromas[String(skin.id)] = ownedChromas;
  }
  const mastery = {};
  for (const skin of catalog.skins) {
    if (!isBaseSkin(skin) || !champions.has(skin.championId)) continue;
    owned.add(skin.id);
    mastery[String(skin.championKey)] = Math.floor(random() * 8);
  }
  return {
    id,
    kind,
    displayName: `${kind} ${id}`,
    ownedSkinIds: owned,
    ownedChromaIdsBySkinId: chromas,
    championMasteryLevels: mastery,
  };
}

/** Five players (300–900 skins unless other sizes are given) and 20 friends' shared collections. */
export function generatedPlayers(catalog, seed = 11, sizes = [300, 450, 600, 750, 900]) {
  const random = seeded(seed);
  const players = sizes.map((size, index) =>
    generatedPlayer(
      catalog,
      index === 0 ? "self" : `p${index}`,
      index === 0 ? "self" : "shared",
      size,
      random,
    ),
  );
  const friends = Array.from({ length: 20 }, (_, index) =>
    generatedPlayer(catalog, `f${index + 1}`, "shared", 300 + Math.floor(random() * 600), random),
  );
  return { players, friends };
}

/** A store list of every non-legacy skin, so some skins are out of reach. */
export function storeListOf(catalog) {
  return new Set(catalog.skins.filter((skin) => !skin.isLegacy).map((skin) => skin.id));
}
