import type { Catalog } from "../../catalog/catalogTypes";
import type { LoreIndex, StoreList } from "../../catalog/enrichment";
import type { Lane } from "../../catalog/lanes";
import type { Player } from "./players";
import type { SlotRecord } from "./slotRecord";
import type { ChampionIdSet } from "./compModelChampionSet";

export { ANY_FRIEND_ID } from "./players";

/** The synergy model's players are the builder's. */
export type ModelPlayer = Player;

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
