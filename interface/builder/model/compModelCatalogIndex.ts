import type { Catalog } from "../../catalog/catalogTypes";
import type { Lane } from "../../catalog/lanes";
import { builderLanes, isBaseSkin } from "../../catalog/skinQueries";
import type { ChampionNumbering } from "./compModelChampionSet";

/** One catalog skin as the set-gathering pass reads it, with everything looked up once. */
export interface IndexedSkin {
  readonly id: number;
  readonly championKey: number;
  readonly championId: string;
  readonly rarity: string;
  readonly champion: number;
  readonly base: boolean;
  readonly lanes: readonly Lane[];
  /** Numbers of its themes in `catalog.themes`. */
  readonly themes: readonly number[];
  /** Numbers of its common chromas in `catalog.chromas`. */
  readonly commonChromas: readonly number[];
  /** Its chromas that carry a common chroma name: chroma id and that name's number. */
  readonly commonChromaIds: readonly { readonly id: number; readonly chroma: number }[];
}

export interface CatalogIndex {
  readonly numbering: ChampionNumbering;
  readonly skins: readonly IndexedSkin[];
}

const built = new WeakMap<object, CatalogIndex>();

/** The catalog's skins with their champions, themes and chromas numbered, built once per catalog. */
export function catalogIndex(catalog: Catalog): CatalogIndex {
  const known = built.get(catalog.skins);
  if (known) return known;
  const ids: string[] = [];
  const numberOf = new Map<string, number>();
  const themeNumber = new Map(catalog.themes.map((theme, index) => [theme, index]));
  const chromaNumber = new Map(catalog.chromas.map((chroma, index) => [chroma, index]));
  const lanesOf = new Map<string, readonly Lane[]>();
  const skins = catalog.skins.map((skin): IndexedSkin => {
    let champion = numberOf.get(skin.championId);
    if (champion === undefined) {
      champion = ids.length;
      ids.push(skin.championId);
      numberOf.set(skin.championId, champion);
      const record = catalog.championById.get(skin.championId);
      lanesOf.set(skin.championId, record ? builderLanes(catalog, record) : []);
    }
    return {
      id: skin.id,
      championKey: skin.championKey,
      championId: skin.championId,
      rarity: skin.rarity,
      champion,
      base: isBaseSkin(skin),
      lanes: lanesOf.get(skin.championId)!,
      themes: [...new Set(skin.themes)].flatMap((theme) => themeNumber.get(theme) ?? []),
      commonChromas: skin.commonChromas.flatMap((chroma) => chromaNumber.get(chroma) ?? []),
      commonChromaIds: skin.chromas.flatMap((chroma) => {
        const number = chromaNumber.get(chroma.name);
        return number !== undefined && skin.commonChromas.includes(chroma.name)
          ? [{ id: chroma.id, chroma: number }]
          : [];
      }),
    };
  });
  const index = { numbering: { ids, numberOf, words: Math.max(1, Math.ceil(ids.length / 32)) }, skins };
  built.set(catalog.skins, index);
  return index;
}
