import type { Catalog, SkinRecord } from "../../catalog/catalogTypes";
import { isBaseSkin } from "../../catalog/skinQueries";

/** The catalog's non-base skins by theme and by common chroma, in catalog order. */
export interface RandomSkinIndex {
  readonly nonBase: readonly SkinRecord[];
  readonly byTheme: ReadonlyMap<string, readonly SkinRecord[]>;
  readonly byChroma: ReadonlyMap<string, readonly SkinRecord[]>;
}

const built = new WeakMap<object, RandomSkinIndex>();

function push(map: Map<string, SkinRecord[]>, key: string, skin: SkinRecord): void {
  const list = map.get(key);
  if (list) list.push(skin);
  else map.set(key, [skin]);
}

/**
 * Random asks for the skins of every theme (or chroma) of the catalog in turn; grouping them
 * once per catalog keeps that from walking all skins for each target and player.
 */
export function randomSkinIndex(catalog: Pick<Catalog, "skins">): RandomSkinIndex {
  const known = built.get(catalog.skins);
  if (known) return known;
  const nonBase: SkinRecord[] = [];
  const byTheme = new Map<string, SkinRecord[]>();
  const byChroma = new Map<string, SkinRecord[]>();
  for (const skin of catalog.skins) {
    if (isBaseSkin(skin)) continue;
    nonBase.push(skin);
    for (const theme of new Set(skin.themes)) push(byTheme, theme, skin);
    for (const chroma of new Set(skin.commonChromas)) push(byChroma, chroma, skin);
  }
  const index = { nonBase, byTheme, byChroma };
  built.set(catalog.skins, index);
  return index;
}
