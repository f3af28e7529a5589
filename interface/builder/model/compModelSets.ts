import type { Catalog, SkinRecord } from "../../catalog/catalogTypes";
import type { StoreList } from "../../catalog/enrichment";
import type { Lane } from "../../catalog/lanes";
import { builderLanes, isBaseSkin, obtainable } from "../../catalog/skinQueries";
import type { EntrySets, LaneSets, ModelEntry } from "./compModelTypes";
import { masteryPasses, type MasteryFilter } from "./compModelMastery";
import { ownsChroma, ownsSkin } from "./compModelOwnership";

/** What narrows the skins every entry's sets are gathered from. */
export interface SetNarrowing {
  /** Champions of the active lore filter; null when no lore filter is active. */
  readonly loreChampionIds: ReadonlySet<string> | null;
  /** Chosen rarity codes; empty for none. */
  readonly rarities: ReadonlySet<string>;
}

function emptyEntrySets(): EntrySets {
  return {
    championIds: new Set(),
    championIdsByLane: {},
    themeToOwnedChampions: new Map(),
    themeToOwnedLaneChampions: new Map(),
    chromaToOwnedChampions: new Map(),
    chromaToOwnedLaneChampions: new Map(),
    reachableChampionIds: new Set(),
    reachableChampionIdsByLane: {},
    themeToReachableChampions: new Map(),
    themeToReachableLaneChampions: new Map(),
    chromaToReachableChampions: new Map(),
    chromaToReachableLaneChampions: new Map(),
  };
}

function addToLanes(laneSets: LaneSets, lanes: readonly Lane[], championId: string): void {
  for (const lane of lanes) (laneSets[lane] ??= new Set()).add(championId);
}

function addKeyed(
  all: Map<string, Set<string>>,
  byLane: Map<string, LaneSets>,
  key: string,
  lanes: readonly Lane[],
  championId: string,
): void {
  let set = all.get(key);
  if (!set) all.set(key, (set = new Set()));
  set.add(championId);
  let laneSets = byLane.get(key);
  if (!laneSets) byLane.set(key, (laneSets = {}));
  addToLanes(laneSets, lanes, championId);
}

/**
 * Every entry's owned and reachable champion sets, by theme, by chroma and by lane, in one
 * pass over the catalog. Owned sets count base skins too (a player always has a champion's
 * default look); reachable sets never do, since a default look is not something to buy.
 */
export function gatherEntrySets(
  catalog: Catalog,
  entries: readonly ModelEntry[],
  masteryFilters: readonly (MasteryFilter | null)[],
  narrowing: SetNarrowing,
  storeList: StoreList,
): EntrySets[] {
  const sets = entries.map(emptyEntrySets);
  const lanesOf = new Map<string, readonly Lane[]>();
  for (const skin of catalog.skins) {
    if (narrowing.loreChampionIds && !narrowing.loreChampionIds.has(skin.championId)) continue;
    if (narrowing.rarities.size > 0 && !narrowing.rarities.has(skin.rarity)) continue;
    let lanes = lanesOf.get(skin.championId);
    if (!lanes) {
      const champion = catalog.championById.get(skin.championId);
      lanes = champion ? builderLanes(catalog, champion) : [];
      lanesOf.set(skin.championId, lanes);
    }
    const base = isBaseSkin(skin);
    entries.forEach((entry, index) => {
      const target = sets[index]!;
      const player = entry.player;
      if (!masteryPasses(player, skin, masteryFilters[index] ?? null)) return;
      if (ownsSkin(player, skin)) addOwned(target, skin, lanes, entry);
      if (!base && obtainable(player.ownedSkinIds, storeList, skin)) addReachable(target, skin, lanes);
    });
  }
  return sets;
}

function addOwned(target: EntrySets, skin: SkinRecord, lanes: readonly Lane[], entry: ModelEntry): void {
  const championId = skin.championId;
  target.championIds.add(championId);
  addToLanes(target.championIdsByLane, lanes, championId);
  for (const theme of skin.themes) {
    addKeyed(target.themeToOwnedChampions, target.themeToOwnedLaneChampions, theme, lanes, championId);
  }
  for (const chroma of skin.commonChromas) {
    if (!ownsChroma(entry.player, skin, chroma)) continue;
    addKeyed(target.chromaToOwnedChampions, target.chromaToOwnedLaneChampions, chroma, lanes, championId);
  }
}

function addReachable(target: EntrySets, skin: SkinRecord, lanes: readonly Lane[]): void {
  const championId = skin.championId;
  target.reachableChampionIds.add(championId);
  addToLanes(target.reachableChampionIdsByLane, lanes, championId);
  for (const theme of skin.themes) {
    addKeyed(target.themeToReachableChampions, target.themeToReachableLaneChampions, theme, lanes, championId);
  }
  for (const chroma of skin.commonChromas) {
    addKeyed(target.chromaToReachableChampions, target.chromaToReachableLaneChampions, chroma, lanes, championId);
  }
}
