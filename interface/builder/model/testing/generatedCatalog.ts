import type { Catalog } from "../../../catalog/catalogTypes";
import { LANES, type Lane } from "../../../catalog/lanes";
import { isBaseSkin } from "../../../catalog/skinQueries";
import type { ModelPlayer } from "../compModelTypes";
import { player, smallCatalog, type SkinShape } from "./smallCatalog";

export type Random = () => number;

const RARITIES = ["kNoRarity", "kRare", "kEpic", "kEpic", "kLegendary", "kMythic", "kUltimate", "kExalted"];
const CHROMAS = ["Pearl", "Ruby"];

function pick<T>(items: readonly T[], random: Random): T {
  return items[Math.floor(random() * items.length)]!;
}

function someOf<T>(items: readonly T[], random: Random, chance: number): T[] {
  return items.filter(() => random() < chance);
}

/**
 * A small catalog drawn from a seed: a few champions of one or two lanes, each with a few
 * skins of one or two of the themes (sometimes only "Other"), mixed rarities, some legacy,
 * tiered and quest skins with forms, and common chromas.
 */
export function generatedCatalog(
  random: Random,
  champions = 9,
  themes = ["Arcade", "Bravo", "Cosmic"],
): Catalog {
  const specs = Array.from({ length: champions }, (_, index) => {
    const first = pick(LANES, random);
    const lanes: Lane[] = random() < 0.4 ? [first, pick(LANES, random)] : [first];
    return { id: `Champ${String.fromCharCode(65 + index)}`, key: index + 1, lanes: [...new Set(lanes)] };
  });
  const skins: SkinShape[] = specs.flatMap((champion) =>
    Array.from({ length: 1 + Math.floor(random() * 3) }, (_, index) => {
      const chosen = someOf(themes, random, 0.5);
      const forms = random() < 0.15 ? 3 : 0;
      return {
        champion: champion.id,
        num: index + 1,
        themes: chosen.length > 0 ? chosen : random() < 0.5 ? [pick(themes, random)] : ["Other"],
        rarity: pick(RARITIES, random),
        isLegacy: random() < 0.2,
        chromas: someOf(CHROMAS, random, 0.5),
        forms,
        questSkinProductType: forms > 0 ? (random() < 0.5 ? "kQuestSkin" : "kTieredSkin") : null,
      };
    }),
  );
  return smallCatalog(specs, skins);
}

/** A player owning each non-base skin with the given chance, some of its chromas, and mastery. */
export function generatedPlayer(catalog: Catalog, id: string, random: Random, chance = 0.6): ModelPlayer {
  const owned = catalog.skins.filter((skin) => !isBaseSkin(skin) && random() < chance).map((skin) => skin.id);
  const chromas: Record<number, string[]> = {};
  for (const skinId of owned)
    chromas[skinId] = someOf(catalog.skinById.get(skinId)!.commonChromas, random, 0.5);
  const mastery: Record<number, number> = {};
  for (const champion of catalog.champions)
    if (random() < 0.8) mastery[champion.key] = Math.floor(random() * 8);
  return player(catalog, id, owned, { kind: "shared", displayName: id, chromas, mastery });
}
