import type { Lane } from "../../catalog/lanes";
import type { ModelPlayer } from "./compModelTypes";
import type { Placement, RandomOption, RandomTarget } from "./randomTypes";

/** How many comps "Best comp" offers, best first, before it starts over. */
export const BEST_COMP_COUNT = 10;

/**
 * One pick a slot could take for a target, with what it adds to the rating. With lanes free, one
 * pick stands for the same skin in every lane the slot may play: the rating does not depend on
 * the lane, so the search chooses skins and leaves lanes to the end, once per comp.
 */
export interface Candidate {
  readonly player: ModelPlayer;
  readonly option: RandomOption;
  /** The lanes it may take, as bits in lane order (see laneSets). */
  readonly lanes: number;
  /** Its lane once placed in a comp; before, the first of `lanes`. */
  readonly lane: Lane;
  readonly championId: string;
  /** The champion's and player's numbers, for the search's quick checks. */
  readonly champion: number;
  readonly playerNumber: number;
  /** 1 when the pick is the comp's purchase. */
  readonly cost: number;
  /** Rarity and mastery points in thousandths, so sums and comparisons are exact. */
  readonly rarity: number;
  readonly mastery: number;
  /** Rarity plus mastery. */
  readonly weight: number;
  /** The skin's themes that count for synergy. */
  readonly themes: readonly string[];
  /**
   * Its place in slot order among an entry's picks: lane, then catalog order, then player; in
   * `lane`. Each later lane adds `laneStep`.
   */
  readonly order: number;
  readonly laneStep: number;
}

/** A rated comp as the search ranks it. */
export interface RankedComp {
  readonly target: RandomTarget;
  /** One pick per entry, in slot order. */
  readonly picks: readonly Candidate[];
  readonly score: number;
  /** Points in thousandths. */
  readonly synergy: number;
  readonly rarity: number;
  readonly mastery: number;
  /** The same players on the same skins and chromas: the same comp for the player. */
  readonly identity: string;
}

/** A pick of a best comp: Random's placement, shown in the skin's highest form. */
export interface BestPick {
  readonly placement: Placement;
  /** The highest form of a skin with forms, else null. */
  readonly formIndex: number | null;
}

/** A comp "Best comp" offers, with its Dravolin Rating. */
export interface BestComp {
  readonly target: RandomTarget;
  readonly picks: readonly BestPick[];
  readonly score: number;
  readonly synergyPoints: number;
  readonly rarityPoints: number;
  readonly masteryPoints: number;
}

export type BestCompOutcome =
  | { readonly ok: true; readonly comps: readonly BestComp[] }
  | {
      readonly ok: false;
      readonly code: "no-players" | "no-results";
      readonly status: string;
      readonly toast: string | null;
    };
