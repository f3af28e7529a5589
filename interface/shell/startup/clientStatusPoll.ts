import { errorText } from "../host";
import { requestClientStatus } from "../hostCommands";
import { failedStatusRequest } from "../hostRecords";
import { always, applyIfCurrent, type IsCurrent } from "../latestAnswer";
import type { ShellStore } from "../shellState";
import type { LaunchContext } from "./launch";

export const CLIENT_POLL_MS = 5000;

/**
 * Asks for the client status once; the answer (or, for a failed request, a not-running status
 * carrying the failure) is applied when it arrives, if the shell is still there.
 */
export function refreshClientStatus(store: ShellStore, isCurrent: IsCurrent = always): void {
  applyIfCurrent(
    requestClientStatus(),
    isCurrent,
    (status) => store.getState().applyClientStatus(status),
    (error) => store.getState().applyClientStatus(failedStatusRequest(errorText(error))),
  );
}

/**
 * The client status at once and then every 5000 ms. A slow answer does not hold back the next
 * request: each answer is applied as it arrives.
 */
export function pollClientStatus({ store, isCurrent }: LaunchContext): () => void {
  refreshClientStatus(store, isCurrent);
  const timer = setInterval(() => refreshClientStatus(store, isCurrent), CLIENT_POLL_MS);
  return () => clearInterval(timer);
}
