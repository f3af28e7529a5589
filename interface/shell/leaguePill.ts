import { selectAccountsDiffer, selectClientName } from "./selectors";
import type { AppState } from "./store";

/** What the header's League status pill shows. */
export interface LeaguePill {
  /** The bold part after "League: ". */
  readonly value: string;
  /** No signed-in name to show. */
  readonly muted: boolean;
  /** The client is signed in to another account than the local collection's. */
  readonly warning: boolean;
}

export function leaguePill(state: AppState): LeaguePill {
  const name = selectClientName(state);
  const status = state.clientStatus;
  const value = status === null ? "Checking" : !status.is_running ? "Offline" : name || "Signed out";
  return { value, muted: name === "", warning: selectAccountsDiffer(state) };
}
