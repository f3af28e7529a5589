import type { BestFillOutcome } from "../model/bestCompFill";
import type { RandomOutcome } from "../model/randomTypes";
import type { PackedSearch } from "./randomTransfer";

/** What a search asks for: one random comp, or the best comps in order. */
export type SearchKind = "random" | "best";

/** Interface thread → worker. */
export type RandomWorkerRequest =
  | { readonly kind: "catalog"; readonly token: number; readonly catalog: string }
  | { readonly kind: "players"; readonly token: number; readonly players: string }
  | {
      readonly kind: "search";
      readonly id: number;
      readonly want: SearchKind;
      readonly catalogToken: number;
      readonly playersToken: number;
      readonly search: PackedSearch;
    };

/** Worker → interface thread. */
export type RandomWorkerReply =
  | { readonly kind: "result"; readonly id: number; readonly outcome: RandomOutcome }
  | { readonly kind: "best"; readonly id: number; readonly outcome: BestFillOutcome }
  | { readonly kind: "error"; readonly id: number; readonly message: string };
