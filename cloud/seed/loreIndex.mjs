// The meta/championLoreIndex document from the lore data file: one tag per region, species and
// faction, in the file's order, each listing its champions (catalog champion ids), sorted.
export function loreIndexDocument(lore) {
  const members = new Map(Object.keys(lore.tags).map((id) => [id, []]));
  for (const [championId, tagIds] of Object.entries(lore.champions)) {
    for (const tagId of tagIds) {
      const list = members.get(tagId);
      if (!list) throw new Error(`${championId} names the unknown lore tag ${tagId}`);
      list.push(championId);
    }
  }
  const tags = Object.entries(lore.tags)
    .map(([id, label]) => ({ id, label, championIds: members.get(id).sort() }))
    .filter((tag) => tag.championIds.length > 0);
  return { tags };
}
