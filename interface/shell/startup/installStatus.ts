import { errorText } from "../host";
import { requestInstallStatus } from "../hostCommands";
import { installErrorStatus } from "../hostRecords";
import { applyIfCurrent } from "../latestAnswer";
import type { LaunchContext } from "./launch";

/** Asks the host where League is installed; a failed request becomes a not-found record. */
export function loadInstallStatus({ store, isCurrent }: LaunchContext): void {
  applyIfCurrent(
    requestInstallStatus(),
    isCurrent,
    (status) => store.getState().setInstallStatus(status),
    (error) => store.getState().setInstallStatus(installErrorStatus(errorText(error))),
  );
}
