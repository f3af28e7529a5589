import type { InstallLocationStatus } from "../hostRecords";
import type { Toast } from "../slices/statusSlice";

/** The two ways the Settings tab finds the League install: a drive scan or the folder dialog. */
export type InstallSearch = "scan" | "choose";

/** What one answer (or failure) of a search changes in the shell. */
export interface InstallOutcome {
  /** Absent when the install status must stay as it was. */
  readonly installStatus?: InstallLocationStatus;
  readonly statusMessage: string;
  /** Absent when nothing is worth a toast. */
  readonly toast?: Toast;
}

/** The status message while a search runs. */
export const INSTALL_SEARCH_STARTED: Readonly<Record<InstallSearch, string>> = {
  scan: "Scanning common League of Legends install locations",
  choose: "Waiting for League of Legends install folder selection",
};

const TEXTS = {
  scan: {
    notFoundToast: "League not found",
    failedMessage: "League location scan failed",
    failedToast: "Scan failed",
  },
  choose: {
    notFoundToast: "League folder not valid",
    failedMessage: "League folder selection failed",
    failedToast: "Folder pick failed",
  },
} as const;

/** What the host's answer to a search changes. */
export function installAnswerOutcome(search: InstallSearch, answer: InstallLocationStatus): InstallOutcome {
  // Closing the dialog is no answer about the install: the folder the block shows stays, and
  // nothing went wrong that would deserve a toast.
  if (search === "choose" && answer.source === "cancelled") return { statusMessage: answer.message };
  return {
    installStatus: answer,
    statusMessage: answer.message,
    toast: answer.found
      ? { kind: "success", message: "League location saved" }
      : { kind: "error", message: TEXTS[search].notFoundToast },
  };
}

/** What a failed search request changes; `failure` is the host's text, possibly empty. */
export function installFailureOutcome(search: InstallSearch, failure: string): InstallOutcome {
  return {
    statusMessage: failure !== "" ? failure : TEXTS[search].failedMessage,
    toast: { kind: "error", message: TEXTS[search].failedToast },
  };
}
