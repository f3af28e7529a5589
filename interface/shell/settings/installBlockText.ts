import type { Dictionary } from "../i18n";
import type { InstallLocationStatus } from "../hostRecords";

/** What the install block shows for the install status the shell holds. */
export interface InstallBlockText {
  readonly title: string;
  readonly found: boolean;
  readonly pill: string;
  readonly line: string;
}

export function installBlockText(
  status: InstallLocationStatus | null,
  labels: Dictionary["settings"],
): InstallBlockText {
  if (!status) {
    return {
      title: labels.leagueChecking,
      found: false,
      pill: labels.missing,
      line: "Dravolin is checking saved and common install locations.",
    };
  }
  if (status.found) {
    return {
      title: labels.leagueFound,
      found: true,
      pill: labels.found,
      // A found record always names its folder; the message is the fallback should one not.
      line: status.install_dir ?? status.message,
    };
  }
  return { title: labels.leagueMissing, found: false, pill: labels.missing, line: status.message };
}
