import type { Catalog, ChampionRecord, FormRecord, SkinRecord } from "../../../catalog/catalogTypes";
import { compareText, sortedDistinct } from "../../../catalog/compareText";
import { LANES, type Lane } from "../../../catalog/lanes";
import { emptySlots, type SlotRecord } from "../slotRecord";
import type { ModelFilters, ModelPlayer, ModelToggles } from "../compModelTypes";

export interface ChampionSpec {
  readonly id: string;
  readonly key: number;
  readonly lanes?: readonly Lane[];
}

export interface SkinShape {
  /** Champion id. */
  readonly champion: string;
  readonly num: number;
  readonly themes?: readonly string[];
  readonly rarity?: string;
  readonly isLegacy?: boolean;
  /** Common chroma names; each becomes one chroma with id skin id × 100 + its position. */
  readonly chromas?: readonly string[];
  readonly forms?: number;
  readonly questSkinProductType?: string | null;
}

/**
 * A hand-made catalog: every champion gets its base skin (number 0), then the listed skins.
 * Skin ids follow the game's rule, champion key × 1000 + number.
 */
export function smallCatalog(champions: readonly ChampionSpec[], skins: readonly SkinShape[]): Catalog {
  const records: ChampionRecord[] = champions
    .map((c) => ({ id: c.id, key: c.key, name: c.id, lanes: c.lanes ?? [] }))
    .sort((a, b) => compareText(a.name, b.name));
  const byId = new Map(records.map((c) => [c.id, c]));
  const skinRecords: SkinRecord[] = [];
  const make = (shape: SkinShape): SkinRecord => {
    const champion = byId.get(shape.champion);
    if (!champion) throw new Error(`unknown champion ${shape.champion}`);
    const id = champion.key * 1000 + shape.num;
    const name =
      shape.num === 0 ? champion.name : `${shape.themes?.[0] ?? "Plain"} ${champion.name} ${shape.num}`;
    const forms: FormRecord[] = Array.from({ length: shape.forms ?? 0 }, (_, index) => ({
      id: id + index * 10,
      num: shape.num + index * 10,
      name: `${name} form ${index}`,
      shortName: `form ${index}`,
      loadScreenUrl: "",
      loadScreenPath: null,
    }));
    return {
      id,
      championKey: champion.key,
      championId: champion.id,
      championName: champion.name,
      num: shape.num,
      name,
      displayName: name,
      rarity: shape.num === 0 ? "kBase" : (shape.rarity ?? "kEpic"),
      isLegacy: shape.isLegacy ?? false,
      questSkinProductType: shape.questSkinProductType ?? (forms.length > 1 ? "kTieredSkin" : null),
      themes: [...(shape.themes ?? (shape.num === 0 ? [] : ["Other"]))].sort(compareText),
      officialSkinlines: [],
      chromas: (shape.chromas ?? []).map((chroma, index) => ({ id: id * 100 + index, name: chroma })),
      commonChromas: sortedDistinct(shape.chromas ?? []),
      forms,
      loadScreenUrl: "",
      loadScreenPath: null,
    };
  };
  for (const champion of records) skinRecords.push(make({ champion: champion.id, num: 0 }));
  for (const shape of skins) skinRecords.push(make(shape));
  skinRecords.sort(
    (a, b) => compareText(a.championName, b.championName) || compareText(a.displayName, b.displayName),
  );

  const championIdsByLane = Object.fromEntries(
    LANES.map((lane) => [
      lane,
      records
        .filter((c) => c.lanes.includes(lane))
        .map((c) => c.id)
        .sort(compareText),
    ]),
  ) as Record<Lane, string[]>;
  return {
    version: "test",
    language: "en_US",
    clientText: {
      champion: "Champion",
      chroma: "Chroma",
      mastery: "Mastery",
      search: "Search",
      skins: "Skins",
    },
    champions: records,
    skins: skinRecords,
    themes: sortedDistinct(skinRecords.flatMap((s) => s.themes)),
    chromas: sortedDistinct(skinRecords.flatMap((s) => s.commonChromas)),
    championById: byId,
    skinById: new Map(skinRecords.map((s) => [s.id, s])),
    championIdsByLane,
    lanesByChampionId: new Map(records.map((c) => [c.id, c.lanes])),
  };
}

/** The id of a champion's skin number `num` in a small catalog. */
export function skinId(catalog: Catalog, champion: string, num: number): number {
  const key = catalog.championById.get(champion)?.key;
  if (key === undefined) throw new Error(`unknown champion ${champion}`);
  return key * 1000 + num;
}

export interface PlayerSpec {
  readonly kind?: ModelPlayer["kind"];
  readonly displayName?: string;
  /** Owned chroma names by skin id. */
  readonly chromas?: Readonly<Record<number, readonly string[]>>;
  /** Mastery level by champion key. */
  readonly mastery?: Readonly<Record<number, number>>;
}

/** A player owning the given skins (null: the "All Skins" player). */
export function player(
  catalog: Catalog,
  id: string,
  owned: readonly number[] | null,
  shape: PlayerSpec = {},
): ModelPlayer {
  const chromaIds: Record<string, number[]> = {};
  for (const [skin, names] of Object.entries(shape.chromas ?? {})) {
    const record = catalog.skinById.get(Number(skin));
    chromaIds[skin] = (record?.chromas ?? []).filter((c) => names.includes(c.name)).map((c) => c.id);
  }
  return {
    id,
    kind: owned === null ? "all" : (shape.kind ?? "shared"),
    displayName: shape.displayName ?? id,
    ownedSkinIds: owned === null ? null : new Set(owned),
    ownedChromaIdsBySkinId: owned === null ? null : chromaIds,
    championMasteryLevels:
      owned === null ? null : Object.fromEntries(Object.entries(shape.mastery ?? {}).map(([k, v]) => [k, v])),
  };
}

/** Five slots with the given players (by position) and overrides. */
export function slotsWith(
  players: readonly (string | null)[],
  overrides: Readonly<Record<number, Partial<SlotRecord>>> = {},
): SlotRecord[] {
  return emptySlots().map((slot, position) => ({
    ...slot,
    sourceId: players[position] ?? "",
    ...overrides[position],
  }));
}

export function noFilters(overrides: Partial<ModelFilters> = {}): ModelFilters {
  return {
    selectedThemes: [],
    selectedRarities: [],
    selectedLoreTags: [],
    selectedChromas: [],
    mastery: "",
    lane: "",
    ...overrides,
  };
}

export function toggles(overrides: Partial<ModelToggles> = {}): ModelToggles {
  return { dravolinisticOnly: true, withinReach: false, laneFit: false, lockLanes: true, ...overrides };
}
