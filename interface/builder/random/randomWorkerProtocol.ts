import type { RandomOutcome } from "../model/randomTypes";
import type { PackedSearch } from "./randomTransfer";

/** Interface thread → worker. */
export type RandomWorkerRequest =
  | { readonly kind: "catalog"; readonly token: number; readonly catalog: string }
  | { readonly kind: "players"; readonly token: number; readonly players: string }
  | {
      readonly kind: "search";
      readonly id: number;
      readonly catalogToken: number;
      readonly playersToken: number;
      readonly search: PackedSearch;
    };

/** Worker → interface thread. */
export type RandomWorkerReply =
  | { readonly kind: "result"; readonly id: number; readonly outcome: RandomOutcome }
  | { readonly kind: "error"; readonly id: number; readonly message: string };
