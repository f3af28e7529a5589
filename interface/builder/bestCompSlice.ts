import type { AppSlice } from "../app/appState";
import type { BuilderFeatureState } from "./builderFeature";
import { bestCompStatus, type BestCompFill } from "./model/bestCompFill";
import type { RandomInput } from "./model/randomTypes";
import { lazySearcher } from "./random/lazySearcher";
import { pressedSearch } from "./random/pressedSearch";
import { randomInputChange, type RandomSearcher } from "./random/randomSearchClient";
import { selectRandomInput } from "./synergySelectors";

/** "Best comp"'s part of the store: whether its search runs, and the press. */
export interface BestCompSlice {
  readonly bestCompBusy: boolean;
  /**
   * Fills the comp of the highest Dravolin Rating; pressed again with nothing changed, the next
   * best (after the last offered, the best again). Ignored while a search runs.
   */
  bestComp(): void;
}

/** The comps of the last search, which one the board shows, and the board as it was left. */
interface Offered {
  readonly fills: readonly BestCompFill[];
  readonly shown: number;
  readonly withinReach: boolean;
  readonly board: RandomInput;
}

export const createBestCompSlice =
  (searcher: () => RandomSearcher = lazySearcher()): AppSlice<BestCompSlice, BuilderFeatureState> =>
  (set, get) => {
    // Not state anyone renders: only the next press reads it, and only while the board is as
    // this slice left it.
    let offered: Offered | null = null;

    const show = (fills: readonly BestCompFill[], shown: number, withinReach: boolean) => {
      const fill = fills[shown]!;
      set({ slots: fill.slots, filters: { ...get().filters, ...fill.filterPatch } });
      get().closePicker();
      get().setStatusMessage(bestCompStatus(fill, shown, fills.length, withinReach));
      offered = { fills, shown, withinReach, board: selectRandomInput(get()) };
    };

    return {
      bestCompBusy: false,
      bestComp: () => {
        const state = get();
        if (state.bestCompBusy || state.randomBusy) return;
        // Any change since (players, locks, filters, mode, catalog, the comp itself) makes the
        // list stale: the press starts from the best again.
        if (offered && randomInputChange(offered.board, selectRandomInput(state)) === "same") {
          show(offered.fills, (offered.shown + 1) % offered.fills.length, offered.withinReach);
          return;
        }
        offered = null;
        set({ bestCompBusy: true });
        pressedSearch(
          () => selectRandomInput(get()),
          (input) => searcher().best(input),
          (end) => {
            set({ bestCompBusy: false });
            const now = get();
            if (end.kind === "failed") {
              now.setStatusMessage(`Best comp failed: ${end.message}`);
              now.showToast("error", "Best comp failed");
              return;
            }
            if (end.kind === "unsettled") now.setStatusMessage(UNSETTLED_STATUS);
            if (end.kind !== "answer") return;
            const { outcome, input } = end;
            if (!outcome.ok) {
              now.setStatusMessage(outcome.status);
              if (outcome.toast) now.showToast("error", outcome.toast);
              return;
            }
            show(outcome.fills, 0, input.toggles.withinReach);
          },
        );
      },
    };
  };

const UNSETTLED_STATUS =
  "Best comp stopped: the collections kept changing while it ran. Press Best comp again.";
