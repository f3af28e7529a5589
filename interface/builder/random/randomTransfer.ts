import type { Catalog, ChampionRecord, SkinRecord } from "../../catalog/catalogTypes";
import type { LoreIndex } from "../../catalog/enrichment";
import type { Lane } from "../../catalog/lanes";
import type { ModelPlayer } from "../model/compModelTypes";
import type { RandomInput } from "../model/randomTypes";

/*
 * Random runs in a worker, and whatever it reads must be copied there. Copying records with
 * Sets and Maps is slow (the structured clone walks every element on the interface thread),
 * while a string is copied whole, so the catalog and the players travel as JSON text. Packing
 * the players of a group of friends takes tens of milliseconds, so like the catalog they go
 * only when they change; a search carries the slots, filters and the small lookups.
 */

type PackedSkin = Pick<
  SkinRecord,
  | "id"
  | "championKey"
  | "championId"
  | "championName"
  | "num"
  | "name"
  | "displayName"
  | "rarity"
  | "isLegacy"
  | "questSkinProductType"
  | "themes"
  | "chromas"
  | "commonChromas"
  | "forms"
>;

interface PackedCatalog {
  readonly version: string;
  readonly language: string;
  readonly champions: readonly ChampionRecord[];
  readonly skins: readonly PackedSkin[];
  readonly themes: readonly string[];
  readonly chromas: readonly string[];
  readonly championIdsByLane: Readonly<Record<Lane, readonly string[]>>;
}

/**
 * The catalog as Random and "Best comp" read it; art and official names stay behind. Forms go
 * (few skins have them): a skin with forms is rated, and offered, at its highest form.
 */
export function packCatalog(catalog: Catalog): string {
  const packed: PackedCatalog = {
    version: catalog.version,
    language: catalog.language,
    champions: catalog.champions,
    skins: catalog.skins.map((skin) => ({
      id: skin.id,
      championKey: skin.championKey,
      championId: skin.championId,
      championName: skin.championName,
      num: skin.num,
      name: skin.name,
      displayName: skin.displayName,
      rarity: skin.rarity,
      isLegacy: skin.isLegacy,
      questSkinProductType: skin.questSkinProductType,
      themes: skin.themes,
      chromas: skin.chromas,
      commonChromas: skin.commonChromas,
      forms: skin.forms.map((form) => ({ ...form, loadScreenUrl: "", loadScreenPath: null })),
    })),
    themes: catalog.themes,
    chromas: catalog.chromas,
    championIdsByLane: catalog.championIdsByLane,
  };
  return JSON.stringify(packed);
}

/** The worker's copy of the catalog: everything Random reads, with its lookups rebuilt. */
export function unpackCatalog(text: string): Catalog {
  const packed = JSON.parse(text) as PackedCatalog;
  const skins: SkinRecord[] = packed.skins.map((skin) => ({
    ...skin,
    officialSkinlines: [],
    loadScreenUrl: "",
    loadScreenPath: null,
  }));
  return {
    version: packed.version,
    language: packed.language,
    clientText: { champion: "", chroma: "", mastery: "", search: "", skins: "" },
    champions: packed.champions,
    skins,
    themes: packed.themes,
    chromas: packed.chromas,
    championById: new Map(packed.champions.map((champion) => [champion.id, champion])),
    skinById: new Map(skins.map((skin) => [skin.id, skin])),
    championIdsByLane: packed.championIdsByLane,
    lanesByChampionId: new Map(packed.champions.map((champion) => [champion.id, champion.lanes])),
  };
}

type PackedPlayer = Omit<ModelPlayer, "ownedSkinIds"> & { readonly ownedSkinIds: readonly number[] | null };

export function packPlayers(players: readonly ModelPlayer[]): string {
  return JSON.stringify(
    players.map((player): PackedPlayer => ({
      ...player,
      ownedSkinIds: player.ownedSkinIds === null ? null : [...player.ownedSkinIds],
    })),
  );
}

export function unpackPlayers(text: string): ModelPlayer[] {
  return (JSON.parse(text) as PackedPlayer[]).map((player) => ({
    ...player,
    ownedSkinIds: player.ownedSkinIds === null ? null : new Set(player.ownedSkinIds),
  }));
}

/** One search without the catalog and the players, which the worker already holds. */
export interface PackedSearch {
  readonly slots: RandomInput["slots"];
  readonly filters: RandomInput["filters"];
  readonly toggles: RandomInput["toggles"];
  readonly mode: RandomInput["mode"];
  readonly hideLegacyFromRandom: boolean;
  readonly storeList: readonly number[] | null;
  readonly loreTags: LoreIndex["tags"] | null;
  readonly loreChampionIdsByTag: readonly (readonly [string, readonly string[]])[];
  readonly effectiveChampionLocks: Readonly<Record<string, string | null>>;
}

export function packSearch(input: RandomInput): PackedSearch {
  return {
    slots: input.slots,
    filters: input.filters,
    toggles: input.toggles,
    mode: input.mode,
    hideLegacyFromRandom: input.hideLegacyFromRandom,
    storeList: input.storeList ? [...input.storeList] : null,
    loreTags: input.loreIndex?.tags ?? null,
    loreChampionIdsByTag: input.loreIndex ? [...input.loreIndex.championIdsByTag] : [],
    effectiveChampionLocks: input.effectiveChampionLocks ?? {},
  };
}

export function unpackSearch(
  search: PackedSearch,
  catalog: Catalog,
  players: readonly ModelPlayer[],
): RandomInput {
  return {
    catalog,
    players,
    slots: search.slots,
    filters: search.filters,
    toggles: search.toggles,
    mode: search.mode,
    hideLegacyFromRandom: search.hideLegacyFromRandom,
    storeList: search.storeList ? new Set(search.storeList) : null,
    loreIndex: search.loreTags
      ? { tags: search.loreTags, championIdsByTag: new Map(search.loreChampionIdsByTag) }
      : null,
    effectiveChampionLocks: search.effectiveChampionLocks,
  };
}
