import type { Catalog } from "../../catalog/catalogTypes";
import type { LoreIndex, StoreList } from "../../catalog/enrichment";
import type { Lane } from "../../catalog/lanes";
import type { SlotRecord } from "../slots";
import type { ChampionIdSet } from "./compModelChampionSet";

/** The pseudo-player that lets Random choose among the self and shared players. */
export const ANY_FRIEND_ID = "__any-friend";

/**
 * What the synergy model reads of a builder player. `ownedSkinIds` null stands for the
 * "All Skins" player, who owns everything and has no mastery.
 */
export interface ModelPlayer {
  readonly id: string;
  readonly kind: "self" | "shared" | "all";
  readonly displayName: string;
  readonly ownedSkinIds: ReadonlySet<number> | null;
  /** Skin id in decimal → owned chroma ids; null when the player has no chroma data. */
  readonly ownedChromaIdsBySkinId: Readonly<Record<string, readonly number[]>> | null;
  /** Champion key in decimal → mastery level; null when the player has no mastery data. */
  readonly championMasteryLevels: Readonly<Record<string, number>> | null;
}

/** What the synergy model reads of a slot. */
export type ModelSlot = Pick<
  SlotRecord,
  | "id"
  | "sourceId"
  | "resolvedSourceId"
  | "selectedSkinId"
  | "championLockId"
  | "lockSkin"
  | "lockLane"
  | "requireFit"
  | "masteryOverride"
>;

/** The chosen entries of the filter bar that narrow the comp. */
export interface ModelFilters {
  readonly selectedThemes: readonly string[];
  readonly selectedRarities: readonly string[];
  readonly selectedLoreTags: readonly string[];
  readonly selectedChromas: readonly string[];
  /** Mastery Level filter; "" for none. */
  readonly mastery: string;
  /** Role filter; "" for any lane. */
  readonly lane: Lane | "";
}

/** The filter bar's toggles. */
export interface ModelToggles {
  readonly dravolinisticOnly: boolean;
  readonly withinReach: boolean;
  readonly laneFit: boolean;
  readonly lockLanes: boolean;
}

/** Everything the comp model is computed from. */
export interface CompModelInput {
  readonly catalog: Catalog | null;
  readonly slots: readonly ModelSlot[];
  readonly players: readonly ModelPlayer[];
  readonly filters: ModelFilters;
  readonly toggles: ModelToggles;
  readonly storeList: StoreList;
  readonly loreIndex: LoreIndex | null;
}

/** A slot that takes part in the comp, with the player whose collection it draws from. */
export interface ModelEntry {
  readonly slotId: string;
  readonly slot: ModelSlot;
  readonly player: ModelPlayer;
  /** The slot's position. */
  readonly lane: Lane;
}

/**
 * One entry's champion sets, gathered in one pass over the catalog and already held to the
 * entry's lane constraint (a champion that cannot play the lane is never added). Iterating a
 * set yields its champions in catalog skin order, the order the matching searches try them in.
 */
export interface EntrySets {
  readonly championIds: ChampionIdSet;
  readonly themeToOwnedChampions: ReadonlyMap<string, ChampionIdSet>;
  readonly chromaToOwnedChampions: ReadonlyMap<string, ChampionIdSet>;
  readonly reachableChampionIds: ChampionIdSet;
  readonly themeToReachableChampions: ReadonlyMap<string, ChampionIdSet>;
  readonly chromaToReachableChampions: ReadonlyMap<string, ChampionIdSet>;
}

/** The champions an entry can field without buying, and with buying what is on sale. */
export interface CandidatePair {
  readonly owned: ChampionIdSet;
  readonly reachable: ChampionIdSet;
}

/** What every assigned player can still complete together. */
export interface CompModel {
  /** Themes every entry can complete with distinct owned champions, in catalog order. */
  readonly themes: ReadonlySet<string>;
  /** Only while "Within Reach" is on: themes one purchase away, not already in `themes`. */
  readonly withinReachThemes: ReadonlySet<string>;
  readonly chromas: ReadonlySet<string>;
  readonly withinReachChromas: ReadonlySet<string>;
  readonly championIds: ReadonlySet<string>;
  /** Per entry, in entry order. */
  readonly masteryCandidates: readonly ChampionIdSet[];
  readonly masteryCandidatePairs: readonly CandidatePair[];
  /** Theme → per-entry sets, in entry order. */
  readonly themeCandidates: ReadonlyMap<string, readonly ChampionIdSet[]>;
  readonly themeCandidatePairs: ReadonlyMap<string, readonly CandidatePair[]>;
  readonly chromaCandidates: ReadonlyMap<string, readonly ChampionIdSet[]>;
  readonly chromaCandidatePairs: ReadonlyMap<string, readonly CandidatePair[]>;
  /** The entries' slot ids, in entry order. */
  readonly slotIds: readonly string[];
  readonly withinReach: boolean;
}
