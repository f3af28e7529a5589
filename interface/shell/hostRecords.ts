/**
 * Records the desktop host answers with. Keys are snake_case because they are the host's own
 * JSON keys, passed through unchanged.
 */

/** The summoner signed in to the League client. */
export interface SummonerIdentity {
  readonly summoner_id: number;
  readonly puuid: string | null;
  readonly display_name: string;
  readonly game_name: string | null;
  readonly tag_line: string | null;
  readonly profile_icon_id: number | null;
}

/** Answer of `lcu_status`: whether the League client runs and who is signed in. */
export interface LcuStatus {
  readonly is_running: boolean;
  readonly port: number | null;
  readonly install_dir: string | null;
  readonly summoner: SummonerIdentity | null;
  readonly message: string;
  /**
   * True when `summoner` is null only because it could not be read (a time-out, a dropped
   * connection, a server error): that says nothing about whether anyone signed out.
   */
  readonly summoner_unknown: boolean;
}

/**
 * Answer of `league_ownership_token`: the League client's access token, which proves the signed-in
 * Riot account to the cloud. A credential: passed straight to the claim, never kept or shown.
 */
export interface OwnershipToken {
  readonly access_token: string;
}

/** One entry of `league_friends`: a friend on the League client's friend list. */
export interface LeagueFriend {
  readonly puuid: string;
  readonly display_name: string;
  readonly game_name: string | null;
  readonly tag_line: string | null;
  readonly profile_icon_id: number | null;
  readonly availability: string | null;
}

/** Answer of `sync_local_collection`: what the signed-in summoner owns. */
export interface CollectionSnapshot {
  readonly summoner: SummonerIdentity;
  readonly owned_skin_ids: readonly number[];
  /** Skin id in decimal → its owned chroma ids. */
  readonly owned_chroma_ids_by_skin_id: Readonly<Record<string, readonly number[]>>;
  /** Champion key in decimal → mastery level. */
  readonly champion_mastery_levels: Readonly<Record<string, number>>;
}

/**
 * Where an install record came from. The host sends the first five; the interface makes up the
 * last three itself: "client" when the running client showed its folder, "browser" without the
 * desktop host, "error" when the host request failed.
 */
export type InstallSource =
  "saved" | "scan" | "manual" | "missing" | "cancelled" | "client" | "browser" | "error";

/** Answer of the three install-location commands. */
export interface InstallLocationStatus {
  readonly found: boolean;
  readonly install_dir: string | null;
  readonly source: InstallSource;
  readonly message: string;
}

/** A client status with no client: nobody is signed in, for certain. */
export function notRunningStatus(message: string): LcuStatus {
  return {
    is_running: false,
    port: null,
    install_dir: null,
    summoner: null,
    message,
    summoner_unknown: false,
  };
}

/**
 * The client status used when the status request itself failed: the client counts as not
 * running, but the failure says nothing about the client, so the answer is uncertain (see
 * clientStatusHold).
 */
export function failedStatusRequest(message: string): LcuStatus {
  return { ...notRunningStatus(message), summoner_unknown: true };
}

/** The install record used when the install status request itself failed. */
export function installErrorStatus(message: string): InstallLocationStatus {
  return { found: false, install_dir: null, source: "error", message };
}

/**
 * While the League client runs, its folder is the install folder, whatever an earlier detection
 * said; returns undefined when the status does not name a folder.
 */
export function installStatusFromClient(status: LcuStatus): InstallLocationStatus | undefined {
  if (status.install_dir === null || status.install_dir === "") return undefined;
  return {
    found: true,
    install_dir: status.install_dir,
    source: "client",
    message: "League of Legends install location identified.",
  };
}
