/*
 * Pieces several callables' requests and answers share. Types only: the interface imports these
 * modules too, and no code may come with them.
 */

/** A Riot account's key: the SHA-256 hex of "riot:" and its lower-cased puuid. */
export type AccountKey = string;

/** A Riot account as the League client names it, sent as the desktop host reads it. */
export interface SummonerFields {
  readonly summoner_id: number;
  readonly puuid: string | null;
  readonly display_name: string;
  readonly game_name: string | null;
  readonly tag_line: string | null;
  readonly profile_icon_id: number | null;
}

/** An account's collection: owned skin ids, chroma ids by skin id, mastery level by champion key. */
export interface CollectionFields {
  readonly ownedSkinIds: readonly number[];
  /** Keyed by the skin id in decimal. */
  readonly ownedChromaIdsBySkinId: Readonly<Record<string, readonly number[]>>;
  /** Keyed by the champion key in decimal. */
  readonly championMasteryLevels: Readonly<Record<string, number>>;
}

/** The answer of a call that changes something and has nothing to tell but that it is done. */
export interface Done {
  readonly ok: true;
}
