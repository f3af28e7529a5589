import { asArray, asObject, asText } from "./jsonShape";

/** Skin ids currently sold in the store; null when unknown (then every skin counts as on sale). */
export type StoreList = ReadonlySet<number> | null;

export interface LoreTag {
  id: string;
  label: string;
  championIds: readonly string[];
}

/** Champion lore groupings behind the "Lore" filter. */
export interface LoreIndex {
  /** In the document's order. */
  tags: readonly LoreTag[];
  /** Tag id → the champion ids (catalog champion ids) the tag stands for. */
  championIdsByTag: ReadonlyMap<string, readonly string[]>;
}

/** The store list from the `meta/storeSkinCatalog` document's data (undefined: no document). */
export function storeListFrom(document: unknown): StoreList {
  const ids = asArray(asObject(document)?.skinIds).filter(
    (id): id is number => typeof id === "number" && Number.isFinite(id),
  );
  return ids.length === 0 ? null : new Set(ids);
}

function championIdList(value: unknown): string[] {
  return asArray(value).flatMap((item) => {
    const id = asText(item)?.trim();
    return id ? [id] : [];
  });
}

/** The lore index from the `meta/championLoreIndex` document's data (undefined: no document). */
export function loreIndexFrom(document: unknown): LoreIndex | null {
  const data = asObject(document);
  const overrides = asObject(data?.tagToChampionIds) ?? {};
  const tags: LoreTag[] = [];
  const championIdsByTag = new Map<string, string[]>();
  for (const item of asArray(data?.tags)) {
    const tag = asObject(item);
    const id = asText(tag?.id)?.trim();
    const label = asText(tag?.label)?.trim();
    if (!id || !label) continue;
    const own = championIdList(tag?.championIds);
    const mapped = Object.hasOwn(overrides, id) ? championIdList(overrides[id]) : [];
    const championIds = mapped.length > 0 ? mapped : own;
    if (championIds.length === 0) continue;
    tags.push({ id, label, championIds });
    championIdsByTag.set(id, championIds);
  }
  return tags.length === 0 ? null : { tags, championIdsByTag };
}

/**
 * The champions the selected lore tags stand for, or null when the lore filter narrows
 * nothing (no tag selected, no index, or tags without champions).
 */
export function loreChampions(
  index: LoreIndex | null,
  selectedTagIds: readonly string[],
): ReadonlySet<string> | null {
  if (!index || selectedTagIds.length === 0) return null;
  const champions = new Set<string>();
  for (const tagId of selectedTagIds) {
    for (const championId of index.championIdsByTag.get(tagId) ?? []) champions.add(championId);
  }
  return champions.size === 0 ? null : champions;
}

/** The labels of every tag that lists a champion, in tag order (searched by the skin search). */
export function loreLabels(index: LoreIndex | null, championId: string): string[] {
  if (!index) return [];
  return index.tags
    .filter((tag) => index.championIdsByTag.get(tag.id)?.includes(championId))
    .map((tag) => tag.label);
}
