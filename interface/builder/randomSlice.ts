import type { AppSlice } from "../app/appState";
import type { BuilderFeatureState } from "./builderFeature";
import type { RandomOutcome } from "./model/randomTypes";
import { createRandomSearcher, randomInputChange, type RandomSearcher } from "./random/randomSearchClient";
import { selectRandomInput } from "./synergySelectors";

/** Random's part of the store: whether a search runs, and the press that starts one. */
export interface RandomSlice {
  readonly randomBusy: boolean;
  /** Fills the comp around one random skin line, chroma or lore tag; ignored while one runs. */
  randomize(): void;
}

/** The searcher is made on the first press, so a launch that never uses Random starts no worker. */
function lazySearcher(): () => RandomSearcher {
  let searcher: RandomSearcher | null = null;
  return () => (searcher ??= createRandomSearcher());
}

export const createRandomSlice =
  (searcher: () => RandomSearcher = lazySearcher()): AppSlice<RandomSlice, BuilderFeatureState> =>
  (set, get) => {
    const apply = (outcome: RandomOutcome) => {
      const state = get();
      if (!outcome.ok) {
        state.setStatusMessage(outcome.status);
        if (outcome.toast) state.showToast("error", outcome.toast);
        return;
      }
      set({ slots: outcome.slots, filters: { ...state.filters, ...outcome.filterPatch } });
      state.closePicker();
      state.setStatusMessage(outcome.status);
    };

    return {
      randomBusy: false,
      randomize: () => {
        if (get().randomBusy) return;
        set({ randomBusy: true });
        const fail = (error: unknown) => {
          set({ randomBusy: false });
          const message = error instanceof Error ? error.message : String(error);
          get().setStatusMessage(`Random failed: ${message}`);
          get().showToast("error", "Random failed");
        };
        const run = (reruns: number) => {
          const started = selectRandomInput(get());
          searcher()
            .search(started)
            .then((outcome) => {
              const change = randomInputChange(started, selectRandomInput(get()));
              // Data that loads by itself (store list, lore index, a friend's collection) can land
              // while a search runs; the press still stands, so search again on the new data. The
              // bound only guards against data that never settles.
              if (change === "data" && reruns < MAX_RERUNS) return run(reruns + 1);
              set({ randomBusy: false });
              if (change === "data") {
                get().setStatusMessage(UNSETTLED_STATUS);
                return;
              }
              // An answer for a comp, filters or account that changed meanwhile would overwrite
              // the user's newer choices: it is dropped.
              if (change === "same") apply(outcome);
            }, fail)
            .catch(fail);
        };
        run(0);
      },
    };
  };

const MAX_RERUNS = 20;
const UNSETTLED_STATUS = "Random stopped: the collections kept changing while it ran. Press Random again.";
