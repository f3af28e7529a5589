import { hasHost, invoke } from "./host";
import type { HostCommandArgs } from "./hostCommandMap";
import type { CollectionSnapshot, InstallLocationStatus, LcuStatus, LeagueFriend } from "./hostRecords";
import { notRunningStatus } from "./hostRecords";

/*
 * Typed calls of the host commands. In a plain browser (development without the desktop app)
 * nothing is sent: each command answers the way the app would look with no League client and
 * no install found, so the interface stays usable.
 */

export const BROWSER_CLIENT_MESSAGE = "The League client can only be reached from the Dravolin desktop app.";
export const BROWSER_INSTALL_MESSAGE =
  "The League install folder can only be found from the Dravolin desktop app.";

/** The install record of a run without the desktop host: there is no folder to find or pick. */
function browserInstallStatus(): InstallLocationStatus {
  return { found: false, install_dir: null, source: "browser", message: BROWSER_INSTALL_MESSAGE };
}

/** `lcu_status`: whether the League client runs and who is signed in. */
export function requestClientStatus(): Promise<LcuStatus> {
  if (!hasHost()) return Promise.resolve(notRunningStatus(BROWSER_CLIENT_MESSAGE));
  return invoke("lcu_status");
}

/**
 * `sync_local_collection`: what the signed-in player owns. Rejects with the host's text, which
 * is worded for display; outside the desktop app it fails at once.
 */
export function requestCollectionSnapshot(): Promise<CollectionSnapshot> {
  if (!hasHost()) return Promise.reject(BROWSER_CLIENT_MESSAGE);
  return invoke("sync_local_collection");
}

/**
 * `league_friends`: the League client's friend list. Rejects with the host's text; outside the
 * desktop app there is no client, so there are no friends either.
 */
export function requestLeagueFriends(): Promise<LeagueFriend[]> {
  if (!hasHost()) return Promise.resolve([]);
  return invoke("league_friends");
}

/**
 * `league_ownership_token`: the League client's access token for the signed-in account, the proof
 * a cloud claim needs. Rejects with the host's text; outside the desktop app there is no client.
 */
export function requestOwnershipToken(): Promise<string> {
  if (!hasHost()) return Promise.reject(BROWSER_CLIENT_MESSAGE);
  return invoke("league_ownership_token").then((token) => token.access_token);
}

/** `league_install_status`: the remembered or detected League install folder. */
export function requestInstallStatus(): Promise<InstallLocationStatus> {
  if (!hasHost()) return Promise.resolve(browserInstallStatus());
  return invoke("league_install_status");
}

/** `scan_league_install_location`: searches every drive and remembers what it finds. */
export function requestInstallScan(): Promise<InstallLocationStatus> {
  if (!hasHost()) return Promise.resolve(browserInstallStatus());
  return invoke("scan_league_install_location");
}

/** `choose_league_install_location`: the host's folder dialog; remembered when it is a League install. */
export function requestInstallChoice(): Promise<InstallLocationStatus> {
  if (!hasHost()) return Promise.resolve(browserInstallStatus());
  return invoke("choose_league_install_location");
}

/**
 * `resolve_local_load_screen`: a skin's load-screen picture from the local game files, as a
 * data URL or a file path; null when there is none, and always null outside the desktop app.
 */
export function requestLocalLoadScreen(
  args: HostCommandArgs<"resolve_local_load_screen">,
): Promise<string | null> {
  if (!hasHost()) return Promise.resolve(null);
  return invoke("resolve_local_load_screen", args);
}
