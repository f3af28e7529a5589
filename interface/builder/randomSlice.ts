import type { AppSlice } from "../app/appState";
import type { BuilderFeatureState } from "./builderFeature";
import { lazySearcher } from "./random/lazySearcher";
import { pressedSearch } from "./random/pressedSearch";
import type { RandomSearcher } from "./random/randomSearchClient";
import { selectRandomInput } from "./synergySelectors";

/** Random's part of the store: whether a search runs, and the press that starts one. */
export interface RandomSlice {
  readonly randomBusy: boolean;
  /** Fills the comp around one random skin line, chroma or lore tag; ignored while a search runs. */
  randomize(): void;
}

export const createRandomSlice =
  (searcher: () => RandomSearcher = lazySearcher()): AppSlice<RandomSlice, BuilderFeatureState> =>
  (set, get) => ({
    randomBusy: false,
    randomize: () => {
      // "Best comp" shares the worker; its answer would otherwise land on Random's comp.
      if (get().randomBusy || get().bestCompBusy) return;
      set({ randomBusy: true });
      pressedSearch(
        () => selectRandomInput(get()),
        (input) => searcher().search(input),
        (end) => {
          set({ randomBusy: false });
          const state = get();
          if (end.kind === "failed") {
            state.setStatusMessage(`Random failed: ${end.message}`);
            state.showToast("error", "Random failed");
            return;
          }
          if (end.kind === "unsettled") state.setStatusMessage(UNSETTLED_STATUS);
          if (end.kind !== "answer") return;
          const { outcome } = end;
          if (!outcome.ok) {
            state.setStatusMessage(outcome.status);
            if (outcome.toast) state.showToast("error", outcome.toast);
            return;
          }
          set({ slots: outcome.slots, filters: { ...state.filters, ...outcome.filterPatch } });
          state.closePicker();
          state.setStatusMessage(outcome.status);
        },
      );
    },
  });

const UNSETTLED_STATUS = "Random stopped: the collections kept changing while it ran. Press Random again.";
