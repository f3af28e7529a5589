import type { Catalog, SkinRecord } from "../../catalog/catalogTypes";
import type { LoreIndex, StoreList } from "../../catalog/enrichment";
import type { Lane } from "../../catalog/lanes";
import type { SlotRecord } from "./slotRecord";
import type { ModelFilters, ModelPlayer, ModelToggles } from "./compModelTypes";

export type RandomMode = "skin" | "lore" | "chroma";

/** A skin line, a common chroma or a lore tag that a whole comp can share. */
export interface RandomTarget {
  readonly mode: RandomMode;
  readonly id: string;
  readonly label: string;
  /** Lore targets only: the tag's champions. */
  readonly championIds?: readonly string[];
}

/** What a slot must keep when Random fills it. */
export interface LockedPick {
  readonly skin: SkinRecord | null;
  /** The skin id the slot keeps, when its skin is locked (even if the catalog lacks it). */
  readonly lockedSkinId: number | null;
  readonly championId: string | null;
  readonly lockSkin: boolean;
  /** A champion lock is set, which frees the pick from its lane requirement. */
  readonly overridesLaneRole: boolean;
}

/** A slot Random fills. */
export interface RandomEntry {
  readonly slotId: string;
  readonly slot: SlotRecord;
  /** Null for "Any Collection". */
  readonly player: ModelPlayer | null;
  readonly lane: Lane;
  readonly isAnyFriend: boolean;
  /** The players the slot may draw from, in the order offered. */
  readonly candidates: readonly ModelPlayer[];
  readonly lockedPick: LockedPick | null;
  readonly laneLocked: boolean;
  /** The slot's mastery filter value; "" for none. */
  readonly masteryFilter: string;
}

/** A skin a player could wear for a target. */
export interface RandomOption {
  readonly skin: SkinRecord;
  readonly chromaName: string | null;
  readonly needsAcquire: boolean;
}

/** An option taken by an entry: which player wears it and in which lane. */
export interface Placement {
  readonly entry: RandomEntry;
  readonly player: ModelPlayer;
  readonly option: RandomOption;
  readonly lane: Lane;
}

/** Everything Random reads. */
export interface RandomInput {
  readonly catalog: Catalog | null;
  readonly slots: readonly SlotRecord[];
  readonly players: readonly ModelPlayer[];
  readonly filters: ModelFilters;
  readonly toggles: ModelToggles;
  readonly mode: RandomMode;
  readonly hideLegacyFromRandom: boolean;
  readonly storeList: StoreList;
  readonly loreIndex: LoreIndex | null;
  /**
   * Slot id → the champion the slot's champion field would settle on if left now (typed
   * text counts). Slots not listed use their stored lock.
   */
  readonly effectiveChampionLocks?: Readonly<Record<string, string | null>>;
}

/** What changes in the filter record: the mode's filter holds the drawn target alone. */
export type RandomFilterPatch =
  | { readonly selectedThemes: readonly string[]; readonly themeText: "" }
  | { readonly selectedChromas: readonly string[]; readonly chromaText: "" }
  | { readonly selectedLoreTags: readonly string[]; readonly loreText: "" };

export type RandomOutcome =
  | {
      readonly ok: true;
      readonly slots: SlotRecord[];
      readonly target: RandomTarget;
      readonly filterPatch: RandomFilterPatch;
      readonly status: string;
    }
  | {
      readonly ok: false;
      readonly code: "no-players" | "no-results";
      readonly status: string;
      /** The error toast to show, if any. */
      readonly toast: string | null;
    };
