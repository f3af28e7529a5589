import type { Lane } from "./lanes";

/** Words taken from the game client's own localized files. */
export interface ClientText {
  champion: string;
  chroma: string;
  mastery: string;
  search: string;
  skins: string;
}

export interface ChampionRecord {
  /** Data Dragon champion id, e.g. "MissFortune". */
  id: string;
  /** Numeric champion key, e.g. 21. */
  key: number;
  /** Localized champion name. */
  name: string;
  /** Lanes the champion is played in, in lane order; may be empty. */
  lanes: readonly Lane[];
}

export interface ChromaRecord {
  id: number;
  /** The chroma's short name, e.g. "Ruby" for "Ahri (Ruby)". */
  name: string;
}

/** One stage of a tiered or quest skin. */
export interface FormRecord {
  id: number;
  num: number;
  name: string;
  shortName: string;
  loadScreenUrl: string;
  loadScreenPath: string | null;
}

export interface SkinRecord {
  id: number;
  championKey: number;
  championId: string;
  championName: string;
  num: number;
  name: string;
  displayName: string;
  rarity: string;
  isLegacy: boolean;
  questSkinProductType: string | null;
  themes: readonly string[];
  officialSkinlines: readonly string[];
  chromas: readonly ChromaRecord[];
  commonChromas: readonly string[];
  forms: readonly FormRecord[];
  loadScreenUrl: string;
  loadScreenPath: string | null;
}

/** Skins by id: what the app asks of the catalog's own table, which a Map answers as well. */
export type SkinLookup = Pick<ReadonlyMap<number, SkinRecord>, "get" | "has" | "size">;

/** Everything the builder matches on, for one language. */
export interface Catalog {
  version: string;
  language: string;
  /**
   * Set when the catalog server had no champion texts in `language` and the English ones stand
   * in (the skins and skin lines still come in `language` where the server has them).
   */
  englishChampionTexts?: true;
  clientText: ClientText;
  /** Sorted by name. */
  champions: readonly ChampionRecord[];
  /** Sorted by champion name, then display name. */
  skins: readonly SkinRecord[];
  themes: readonly string[];
  chromas: readonly string[];
  championById: ReadonlyMap<string, ChampionRecord>;
  skinById: SkinLookup;
  championIdsByLane: Readonly<Record<Lane, readonly string[]>>;
  lanesByChampionId: ReadonlyMap<string, readonly Lane[]>;
}
