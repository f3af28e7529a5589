import type { Catalog } from "../../catalog/catalogTypes";
import type { StoreList } from "../../catalog/enrichment";
import type { Lane } from "../../catalog/lanes";
import { catalogIndex, type IndexedSkin } from "./compModelCatalogIndex";
import { ChampionBits, type ChampionNumbering } from "./compModelChampionSet";
import { masteryPasses } from "./ownership";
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
  /** The slot's mastery filter value; "" for none. */
  readonly masteryFilter: string;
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

  const skins = index.skins.filter(
    (skin) =>
      (!narrowing.loreChampionIds || narrowing.loreChampionIds.has(skin.championId)) &&
      (narrowing.rarities.size === 0 || narrowing.rarities.has(skin.rarity)),
  );
  // One entry at a time, so its rows of bits stay in cache while the catalog streams past.
  for (const gathering of gatherings) gather(gathering, skins, words, storeList);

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

function gather(
  gathering: Gathering,
  skins: readonly IndexedSkin[],
  words: number,
  storeList: StoreList,
): void {
  const {
    player,
    lane,
    masteryOk,
    owned,
    ownedThemes,
    ownedChromas,
    reachable,
    reachableThemes,
    reachableChromas,
  } = gathering;
  const ownedIds = player.ownedSkinIds;
  for (let index = 0; index < skins.length; index += 1) {
    const skin = skins[index]!;
    if (lane !== null && !skin.lanes.includes(lane)) continue;
    if (!masteryOk[skin.champion]) continue;
    const word = skin.champion >>> 5;
    const bit = 1 << (skin.champion & 31);
    const themes = skin.themes;
    const isOwned = ownedIds === null || ownedIds.has(skin.id);
    if (isOwned) {
      owned[word]! |= bit;
      for (let t = 0; t < themes.length; t += 1) ownedThemes[themes[t]! * words + word]! |= bit;
      const chromas = ownedCommonChromas(player, skin);
      for (let c = 0; c < chromas.length; c += 1) ownedChromas[chromas[c]! * words + word]! |= bit;
    }
    if (!skin.base && (isOwned || storeList === null || storeList.has(skin.id))) {
      reachable[word]! |= bit;
      for (let t = 0; t < themes.length; t += 1) reachableThemes[themes[t]! * words + word]! |= bit;
      const chromas = skin.commonChromas;
      for (let c = 0; c < chromas.length; c += 1) reachableChromas[chromas[c]! * words + word]! |= bit;
    }
  }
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
  filter: string,
): boolean[] {
  const passes = new Array<boolean>(championCount).fill(true);
  if (filter === "") return passes;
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
