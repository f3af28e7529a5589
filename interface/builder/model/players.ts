import { compareText } from "../../catalog/compareText";

/** Pseudo-player that stands for one of the self and shared players, chosen by Random. */
export const ANY_FRIEND_ID = "__any-friend";
export const SELF_PLAYER_ID = "self";
export const ALL_PLAYER_ID = "all";

export const ALL_SKINS_NAME = "All Skins";
export const ANY_COLLECTION_NAME = "Any Collection";

export type PlayerKind = "self" | "shared" | "all";

/** Chroma ids owned per skin, keyed by the skin id in decimal. */
export type ChromaOwnership = Readonly<Record<string, readonly number[]>>;
/** Mastery level per champion key in decimal. */
export type MasteryLevels = Readonly<Record<string, number>>;

/** A collection a slot can draw from (called a source in stored slots: `sourceId`). */
export interface Player {
  readonly id: string;
  readonly kind: PlayerKind;
  readonly displayName: string;
  /** null for the all player, who owns every skin. */
  readonly ownedSkinIds: ReadonlySet<number> | null;
  /** null when the player has no chroma map (the all player). */
  readonly ownedChromaIdsBySkinId: ChromaOwnership | null;
  /** null when the player has no mastery data. */
  readonly championMasteryLevels: MasteryLevels | null;
}

/** The parts of a collection the players are built from (the local one or a friend's). */
export interface CollectionSource {
  readonly displayName: string;
  readonly ownedSkinIds: readonly number[];
  readonly ownedChromaIdsBySkinId?: ChromaOwnership | null;
  readonly championMasteryLevels?: MasteryLevels | null;
}

/** A friend's synced collection as the sharing feature hands it to the builder. */
export interface SharedCollectionSource extends CollectionSource {
  readonly id: string;
}

function playerFrom(id: string, kind: PlayerKind, collection: CollectionSource): Player {
  return {
    id,
    kind,
    displayName: collection.displayName,
    ownedSkinIds: new Set(Array.isArray(collection.ownedSkinIds) ? collection.ownedSkinIds : []),
    // A stored collection may predate these maps; they then read as empty.
    ownedChromaIdsBySkinId: collection.ownedChromaIdsBySkinId ?? {},
    championMasteryLevels: collection.championMasteryLevels ?? {},
  };
}

export const ALL_PLAYER: Player = {
  id: ALL_PLAYER_ID,
  kind: "all",
  displayName: ALL_SKINS_NAME,
  ownedSkinIds: null,
  ownedChromaIdsBySkinId: null,
  championMasteryLevels: null,
};

/** The players a slot can be assigned: self (with a local collection), each friend, then all. */
export function buildPlayers(
  collection: CollectionSource | null,
  shared: readonly SharedCollectionSource[],
): Player[] {
  const players: Player[] = [];
  if (collection) players.push(playerFrom(SELF_PLAYER_ID, "self", collection));
  for (const friend of shared) players.push(playerFrom(friend.id, "shared", friend));
  players.push(ALL_PLAYER);
  return players;
}

/** "Any Collection" is offered only while there is someone to choose from. */
export function anyFriendOffered(players: readonly Player[]): boolean {
  return players.some((player) => player.kind !== "all");
}

export function playerById(players: readonly Player[], id: string | null | undefined): Player | undefined {
  return id ? players.find((player) => player.id === id) : undefined;
}

/**
 * The player a slot draws from: its assigned player, or for "Any Collection" the player Random
 * chose (none while unresolved).
 */
export function slotPlayer(
  players: readonly Player[],
  slot: { readonly sourceId: string; readonly resolvedSourceId: string | null },
): Player | undefined {
  const id = slot.sourceId === ANY_FRIEND_ID ? slot.resolvedSourceId : slot.sourceId;
  return playerById(players, id);
}

/** The self and shared players by display name, as the player fields suggest them. */
export function collectionPlayersByName(players: readonly Player[]): Player[] {
  return players
    .filter((player) => player.kind !== "all")
    .sort((a, b) => compareText(a.displayName, b.displayName));
}
