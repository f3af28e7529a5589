import type { RandomInput } from "../model/randomTypes";
import { randomInputChange } from "./randomSearchClient";

/** How a pressed search ended. */
export type PressEnd<Outcome> =
  | { readonly kind: "answer"; readonly outcome: Outcome; readonly input: RandomInput }
  /** The user changed the comp, a filter, a toggle, the mode or the account meanwhile. */
  | { readonly kind: "dropped" }
  /** Loaded data kept changing under every rerun. */
  | { readonly kind: "unsettled" }
  | { readonly kind: "failed"; readonly message: string };

const MAX_RERUNS = 20;

/**
 * Runs one press of Random or "Best comp" to its end. An answer for a comp, filters or account
 * that changed meanwhile would overwrite the user's newer choices: it is dropped. Data that
 * loads by itself (store list, lore index, a friend's collection) can land while a search runs;
 * the press still stands, so the search runs again on the new data. The bound only guards
 * against data that never settles.
 */
export function pressedSearch<Outcome>(
  read: () => RandomInput,
  search: (input: RandomInput) => Promise<Outcome>,
  end: (result: PressEnd<Outcome>) => void,
): void {
  const fail = (error: unknown) =>
    end({ kind: "failed", message: error instanceof Error ? error.message : String(error) });
  const run = (reruns: number) => {
    const started = read();
    search(started)
      .then((outcome) => {
        const change = randomInputChange(started, read());
        if (change === "data" && reruns < MAX_RERUNS) return run(reruns + 1);
        if (change === "data") end({ kind: "unsettled" });
        else if (change === "choices") end({ kind: "dropped" });
        else end({ kind: "answer", outcome, input: started });
      }, fail)
      .catch(fail);
  };
  run(0);
}
