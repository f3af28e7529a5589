import { errorText } from "../host";
import { requestInstallChoice, requestInstallScan } from "../hostCommands";
import type { InstallLocationStatus } from "../hostRecords";
import {
  INSTALL_SEARCH_STARTED,
  installAnswerOutcome,
  installFailureOutcome,
  type InstallOutcome,
  type InstallSearch,
} from "../settings/installLocationOutcome";
import type { ShellSlice } from "../shellState";

/** The Settings tab's two ways to find the League install folder. */
export interface InstallLocationSlice {
  /** A scan or a folder choice is running; both buttons wait for it. */
  readonly installSearching: boolean;
  /** Searches the common folders on every drive and remembers what it finds. */
  scanInstallLocation(): Promise<void>;
  /** Lets the user pick the folder in the host's dialog. */
  chooseInstallLocation(): Promise<void>;
}

const REQUESTS: Readonly<Record<InstallSearch, () => Promise<InstallLocationStatus>>> = {
  scan: requestInstallScan,
  choose: requestInstallChoice,
};

export const createInstallLocationSlice: ShellSlice<InstallLocationSlice> = (set, get) => {
  const apply = ({ installStatus, statusMessage, toast }: InstallOutcome) => {
    if (installStatus) get().setInstallStatus(installStatus);
    get().setStatusMessage(statusMessage);
    if (toast) get().showToast(toast.kind, toast.message);
  };
  const search = async (kind: InstallSearch) => {
    // The buttons are disabled meanwhile; this also keeps a second dialog from opening over
    // the first when a click slips through.
    if (get().installSearching) return;
    set({ installSearching: true });
    get().setStatusMessage(INSTALL_SEARCH_STARTED[kind]);
    try {
      apply(installAnswerOutcome(kind, await REQUESTS[kind]()));
    } catch (error) {
      apply(installFailureOutcome(kind, errorText(error)));
    } finally {
      set({ installSearching: false });
    }
  };
  return {
    installSearching: false,
    scanInstallLocation: () => search("scan"),
    chooseInstallLocation: () => search("choose"),
  };
};
