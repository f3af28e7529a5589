import { bestComps } from "./bestComp";
import { BEST_COMP_COUNT, type BestComp } from "./bestCompTypes";
import { applyPlacements } from "./randomApply";
import { filterPatchFor } from "./randomTargets";
import type { RandomFilterPatch, RandomInput, RandomTarget } from "./randomTypes";
import type { SlotRecord } from "./slotRecord";

/** One comp "Best comp" offers, as the board shows it once filled. */
export interface BestCompFill {
  readonly slots: SlotRecord[];
  readonly target: RandomTarget;
  readonly filterPatch: RandomFilterPatch;
  readonly score: number;
  /** All five slots hold a pick, so the score is the comp's Dravolin Rating. */
  readonly rated: boolean;
}

export type BestFillOutcome =
  | { readonly ok: true; readonly fills: readonly BestCompFill[] }
  | {
      readonly ok: false;
      readonly code: "no-players" | "no-results";
      readonly status: string;
      readonly toast: string | null;
    };

const FULL_COMP = 5;

/** The slots of one offered comp: Random's placements, each skin with forms in the form it was rated in. */
function filledSlots(input: RandomInput, comp: BestComp): SlotRecord[] {
  const placements = comp.picks.map((pick) => pick.placement);
  const slots = applyPlacements(
    input.slots,
    placements,
    input.filters.selectedChromas,
    input.toggles.lockLanes,
  );
  const formBySlotId = new Map(comp.picks.map((pick) => [pick.placement.entry.slotId, pick.formIndex]));
  return slots.map((slot) =>
    formBySlotId.has(slot.id) ? { ...slot, selectedSkinFormIndex: formBySlotId.get(slot.id)! } : slot,
  );
}

/**
 * "Best comp"'s answer as the board takes it: the ranked comps turned into filled slots and the
 * filter each sets, so only plain records leave the search (its picks carry whole players).
 */
export function bestCompFills(input: RandomInput, limit = BEST_COMP_COUNT): BestFillOutcome {
  const outcome = bestComps(input, limit);
  if (!outcome.ok) return outcome;
  return {
    ok: true,
    fills: outcome.comps.map((comp) => ({
      slots: filledSlots(input, comp),
      target: comp.target,
      filterPatch: filterPatchFor(comp.target),
      score: comp.score,
      rated: comp.picks.length === FULL_COMP,
    })),
  };
}

/** The status line for the comp at `index` (from 0) of `count` offered. */
export function bestCompStatus(
  fill: BestCompFill,
  index: number,
  count: number,
  withinReach: boolean,
): string {
  const comp = `Best ${fill.target.label}${withinReach ? " within-reach" : ""} comp`;
  const place = `(${index + 1} of ${count})`;
  return fill.rated ? `${comp}: Dravolin Rating ${fill.score} ${place}.` : `${comp} ${place}.`;
}
