import { selectAccountsDiffer, selectClientName } from "./selectors";
import type { ShellState } from "./shellState";

/** What the header's League status pill shows. */
export interface LeaguePill {
  /** The bold part after "League: ". */
  readonly value: string;
  /** No signed-in name to show. */
  readonly muted: boolean;
  /** The client is signed in to another account than the local collection's. */
  readonly warning: boolean;
}

export function leaguePill(state: ShellState): LeaguePill {
  const name = selectClientName(state);
  const status = state.clientStatus;
  const value = status === null ? "Checking" : !status.is_running ? "Offline" : name || "Signed out";
  return { value, muted: name === "", warning: selectAccountsDiffer(state) };
}
