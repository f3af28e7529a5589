import type { SkinRecord } from "../../catalog/catalogTypes";
import { type LoreIndex, loreLabels } from "../../catalog/enrichment";
import { rarityLabel } from "../../catalog/rarity";

const NO_LORE = {};
// One text per skin and lore index: the picker searches every skin on each keystroke.
const cache = new WeakMap<object, WeakMap<SkinRecord, string>>();

/**
 * What the search field matches a skin by: its names, skin lines, rarity, its champion's lore
 * labels and its common chromas, lower-cased.
 */
export function skinSearchText(skin: SkinRecord, loreIndex: LoreIndex | null): string {
  const indexKey = loreIndex ?? NO_LORE;
  let texts = cache.get(indexKey);
  if (!texts) {
    texts = new WeakMap();
    cache.set(indexKey, texts);
  }
  let text = texts.get(skin);
  if (text === undefined) {
    text = [
      skin.displayName,
      skin.championName,
      ...skin.themes,
      ...skin.officialSkinlines,
      rarityLabel(skin.rarity),
      ...loreLabels(loreIndex, skin.championId),
      ...skin.commonChromas,
    ]
      .join(" ")
      .toLowerCase();
    texts.set(skin, text);
  }
  return text;
}
