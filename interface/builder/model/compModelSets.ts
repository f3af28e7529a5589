import type { Catalog } from "../../catalog/catalogTypes";
import type { StoreList } from "../../catalog/enrichment";
import type { Lane } from "../../catalog/lanes";
import { catalogIndex, type IndexedSkin } from "./compModelCatalogIndex";
import { ChampionBits, type ChampionNumbering } from "./compModelChampionSet";
import { masteryPasses, type MasteryFilter } from "./compModelMastery";
import type { EntrySets, ModelEntry, ModelPlayer } from "./compModelTypes";

/** What narrows the skins every entry's sets are gathered from. */
export interface SetNarrowing {
  /** Champions of the active lore filter; null when no lore filter is active. */
  readonly loreChampionIds: ReadonlySet<string> | null;
  /** Chosen rarity codes; empty for none. */
  readonly rarities: ReadonlySet<string>;
}

/** One entry as the pass reads it: its player, mastery filter and the lane it is held to. */
export interface SetRequest {
  readonly entry: ModelEntry;
  readonly masteryFilter: MasteryFilter | null;
  readonly lane: Lane | null;
}

/** An entry's sets while they are gathered: one row of bits per theme, per chroma, and for any. */
interface Gathering {
  readonly player: ModelPlayer;
  readonly lane: Lane | null;
  /** By champion number: whether the player's mastery passes the entry's filter. */
  readonly masteryOk: readonly boolean[];
  readonly owned: Uint32Array;
  readonly ownedThemes: Uint32Array;
  readonly ownedChromas: Uint32Array;
  readonly reachable: Uint32Array;
  readonly reachableThemes: Uint32Array;
  readonly reachableChromas: Uint32Array;
}

/**
 * Every entry's owned and reachable champion sets, by theme and by chroma, in one pass over
 * the catalog. Only the entry's constrained lane is ever asked for, so a champion that cannot
 * play it is left out here rather than gathered per lane and picked later. Owned sets count
 * base skins too (a player always has a champion's default look); reachable sets never do,
 * since a default look is not something to buy.
 */
export function gatherEntrySets(
  catalog: Catalog,
  requests: readonly SetRequest[],
  narrowing: SetNarrowing,
  storeList: StoreList,
): EntrySets[] {
  const index = catalogIndex(catalog);
  const { words, ids } = index.numbering;
  const themeCount = catalog.themes.length;
  const chromaCount = catalog.chromas.length;
  const gatherings: Gathering[] = requests.map(({ entry, masteryFilter, lane }) => ({
    player: entry.player,
    lane,
    masteryOk: masteryByChampion(index.skins, ids.length, entry.player, masteryFilter),
    owned: new Uint32Array(words),
    ownedThemes: new Uint32Array(words * themeCount),
    ownedChromas: new Uint32Array(words * chromaCount),
    reachable: new Uint32Array(words),
    reachableThemes: new Uint32Array(words * themeCount),
    reachableChromas: new Uint32Array(words * chromaCount),
  }));

  for (const skin of index.skins) {
    if (narrowing.loreChampionIds && !narrowing.loreChampionIds.has(skin.championId)) continue;
    if (narrowing.rarities.size > 0 && !narrowing.rarities.has(skin.rarity)) continue;
    const word = skin.champion >>> 5;
    const bit = 1 << (skin.champion & 31);
    for (const gathering of gatherings) {
      if (gathering.lane && !skin.lanes.includes(gathering.lane)) continue;
      if (!gathering.masteryOk[skin.champion]) continue;
      const ownedIds = gathering.player.ownedSkinIds;
      const owned = ownedIds === null || ownedIds.has(skin.id);
      if (owned) {
        gathering.owned[word]! |= bit;
        for (const theme of skin.themes) gathering.ownedThemes[theme * words + word]! |= bit;
        for (const chroma of ownedCommonChromas(gathering.player, skin))
          gathering.ownedChromas[chroma * words + word]! |= bit;
      }
      if (!skin.base && (owned || storeList === null || storeList.has(skin.id))) {
        gathering.reachable[word]! |= bit;
        for (const theme of skin.themes) gathering.reachableThemes[theme * words + word]! |= bit;
        for (const chroma of skin.commonChromas) gathering.reachableChromas[chroma * words + word]! |= bit;
      }
    }
  }

  const numbering = index.numbering;
  return gatherings.map((gathering) => ({
    championIds: new ChampionBits(numbering, gathering.owned),
    themeToOwnedChampions: rows(numbering, catalog.themes, gathering.ownedThemes),
    chromaToOwnedChampions: rows(numbering, catalog.chromas, gathering.ownedChromas),
    reachableChampionIds: new ChampionBits(numbering, gathering.reachable),
    themeToReachableChampions: rows(numbering, catalog.themes, gathering.reachableThemes),
    chromaToReachableChampions: rows(numbering, catalog.chromas, gathering.reachableChromas),
  }));
}

function rows(
  numbering: ChampionNumbering,
  keys: readonly string[],
  bits: Uint32Array,
): Map<string, ChampionBits> {
  const words = numbering.words;
  return new Map(keys.map((key, row) => [key, new ChampionBits(numbering, bits, row * words)]));
}

/** Mastery depends only on the champion, so it is decided once per champion and entry. */
function masteryByChampion(
  skins: readonly IndexedSkin[],
  championCount: number,
  player: ModelPlayer,
  filter: MasteryFilter | null,
): boolean[] {
  const passes = new Array<boolean>(championCount).fill(true);
  if (!filter) return passes;
  for (const skin of skins) passes[skin.champion] = masteryPasses(player, skin, filter);
  return passes;
}

const NO_CHROMAS: readonly number[] = [];

/** The numbers of the common chromas the player owns on a skin. */
function ownedCommonChromas(player: ModelPlayer, skin: IndexedSkin): readonly number[] {
  if (skin.commonChromas.length === 0) return NO_CHROMAS;
  if (player.ownedSkinIds === null) return skin.commonChromas;
  const ownedIds = player.ownedChromaIdsBySkinId?.[String(skin.id)];
  if (!ownedIds || ownedIds.length === 0) return NO_CHROMAS;
  const numbers: number[] = [];
  for (const chroma of skin.commonChromaIds) {
    if (ownedIds.includes(chroma.id) && !numbers.includes(chroma.chroma)) numbers.push(chroma.chroma);
  }
  return numbers;
}
