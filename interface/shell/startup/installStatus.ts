import { errorText } from "../host";
import { requestInstallStatus } from "../hostCommands";
import { installErrorStatus } from "../hostRecords";
import type { LaunchContext } from "./launch";

/** Asks the host where League is installed; a failed request becomes a not-found record. */
export function loadInstallStatus({ store, isCurrent }: LaunchContext): void {
  requestInstallStatus().then(
    (status) => {
      if (isCurrent()) store.getState().setInstallStatus(status);
    },
    (error: unknown) => {
      if (isCurrent()) store.getState().setInstallStatus(installErrorStatus(errorText(error)));
    },
  );
}
