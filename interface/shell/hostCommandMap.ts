import type {
  CollectionSnapshot,
  InstallLocationStatus,
  LcuStatus,
  LeagueFriend,
  OwnershipToken,
} from "./hostRecords";
import type { UpdateOffer } from "./update/updateModel";

/*
 * Every command the desktop host answers, with what it takes and what it gives back. A
 * compile-time contract: `invoke` accepts only these names with these arguments and gives its
 * answer the result type named here, so a renamed command or a changed record shows up as a type
 * error at every caller. Answers are not checked at run time: `invoke` passes on what the host
 * sent as it stands (the one answer looked at is the local load screen's, by localArtSource, which
 * takes anything but a non-empty text to mean there is no picture). The names and argument keys
 * are those of the host's command table; a host test (tests/command_contract_test.cpp) holds the
 * two together.
 */

/** A command without arguments. */
type NoArgs = Record<string, never>;

interface Command<Args, Result> {
  readonly args: Args;
  readonly result: Result;
}

export interface HostCommandMap {
  lcu_status: Command<NoArgs, LcuStatus>;
  league_friends: Command<NoArgs, LeagueFriend[]>;
  league_ownership_token: Command<NoArgs, OwnershipToken>;
  league_install_status: Command<NoArgs, InstallLocationStatus>;
  scan_league_install_location: Command<NoArgs, InstallLocationStatus>;
  choose_league_install_location: Command<NoArgs, InstallLocationStatus>;
  sync_local_collection: Command<NoArgs, CollectionSnapshot>;
  /** A data URL or a local file path of the picture; null when the game files have none. */
  resolve_local_load_screen: Command<
    { championSlug: string; championKey: number; skinNum: number; loadScreenPath: string | null },
    string | null
  >;
  "app:name": Command<NoArgs, string>;
  "app:version": Command<NoArgs, string>;
  "app:identifier": Command<NoArgs, string>;
  "opener:open_url": Command<{ url: string }, null>;
  "opener:reveal_item_in_dir": Command<{ path: string }, null>;
  /**
   * Encodes the pixels (RGBA, width × height × 4 bytes, as a canvas reads them back) as a PNG and
   * puts it on the system clipboard. The pixels travel as binary data, not inside the JSON.
   */
  "clipboard:write_png": Command<{ width: number; height: number; pixels: ArrayBuffer }, null>;
  /** The newer release the update feed offers, or null when this build is current. */
  "updater:check": Command<NoArgs, UpdateOffer | null>;
  "updater:download": Command<{ handle: number }, null>;
  "updater:install": Command<{ handle: number }, null>;
  "updater:download_and_install": Command<{ handle: number }, null>;
}

export type HostCommand = keyof HostCommandMap;
export type HostCommandArgs<C extends HostCommand> = HostCommandMap[C]["args"];
export type HostCommandResult<C extends HostCommand> = HostCommandMap[C]["result"];

/** The argument list of `invoke` for a command: optional when the command takes none. */
export type HostCommandParameters<C extends HostCommand> =
  NoArgs extends HostCommandArgs<C> ? [args?: HostCommandArgs<C>] : [args: HostCommandArgs<C>];
