import { hasHost } from "../host";
import type { LaunchContext } from "../startup/launch";

/** The launch's one update check; outside the desktop host there is no updater to ask. */
export function checkForUpdateOnLaunch({ store, isCurrent }: LaunchContext): void {
  if (!hasHost()) return;
  void store.getState().checkForUpdate(isCurrent);
}
