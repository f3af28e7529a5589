import type { SkinLookup, SkinRecord } from "./catalogTypes";

/**
 * A catalog's skins by id, through a map made when it is first asked. The catalog is built right
 * after its files were parsed, while the web view's engine is still collecting them, and filling
 * a map of thousands of skins then takes several times as long as it does a moment later.
 */
export function skinIndex(skins: readonly SkinRecord[]): SkinLookup {
  let byId: Map<number, SkinRecord> | undefined;
  const map = () => (byId ??= new Map(skins.map((skin) => [skin.id, skin])));
  return {
    get size() {
      return map().size;
    },
    get: (id) => map().get(id),
    has: (id) => map().has(id),
  };
}
