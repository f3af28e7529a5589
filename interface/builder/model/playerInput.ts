import {
  ALL_PLAYER_ID,
  ANY_COLLECTION_NAME,
  ANY_FRIEND_ID,
  type Player,
  anyFriendOffered,
  playerById,
} from "./players";
import type { SlotRecord } from "./slotRecord";

/*
 * The player field of a slot card. While the user types, the field holds their text (`typing`
 * is a string); otherwise it shows the slot's label. Each event gives the new typing state and,
 * when the text settles on a player (or "none"), the player to assign.
 */

export interface PlayerFieldState {
  /** The text being typed, or null when the field shows the slot's label. */
  readonly typing: string | null;
}

export interface PlayerFieldResult extends PlayerFieldState {
  /** A player id to assign, "" to unassign, or undefined to leave the slot as it is. */
  readonly assign?: string;
}

type Slot = Pick<SlotRecord, "sourceId" | "resolvedSourceId">;

/** What the field shows when the user is not typing. */
export function playerLabel(players: readonly Player[], slot: Slot): string {
  if (slot.sourceId === "") return "";
  if (slot.sourceId === ANY_FRIEND_ID) {
    return playerById(players, slot.resolvedSourceId)?.displayName ?? ANY_COLLECTION_NAME;
  }
  return playerById(players, slot.sourceId)?.displayName ?? "";
}

/** The player a text names: "none" (→ ""), "Any Collection", "all champions", or a player's name. */
export function resolvePlayerText(players: readonly Player[], text: string): string | undefined {
  const wanted = text.trim().toLowerCase();
  if (wanted === "none") return "";
  if (wanted === ANY_COLLECTION_NAME.toLowerCase())
    return anyFriendOffered(players) ? ANY_FRIEND_ID : undefined;
  if (wanted === "all champions") return ALL_PLAYER_ID;
  return players.find((player) => player.displayName.toLowerCase() === wanted)?.id;
}

/** Focus or a pointer press: editing starts, empty when the slot has a player so every suggestion shows. */
export function playerFieldFocus(players: readonly Player[], slot: Slot): PlayerFieldResult {
  return { typing: slot.sourceId !== "" ? "" : playerLabel(players, slot) };
}

/** Each change: the text stays as typed; "none" or a player's name assigns at once and ends editing. */
export function playerFieldChange(players: readonly Player[], text: string): PlayerFieldResult {
  const resolved = resolvePlayerText(players, text);
  if (resolved === undefined) return { typing: text };
  return { typing: null, assign: resolved };
}

/**
 * Leaving the field or Enter: "none" unassigns, an empty text keeps the slot as it is, a name
 * assigns, and anything else gives way to the slot's label.
 */
export function playerFieldCommit(players: readonly Player[], text: string | null): PlayerFieldResult {
  if (text === null || text.trim() === "") return { typing: null };
  const resolved = resolvePlayerText(players, text);
  return resolved === undefined ? { typing: null } : { typing: null, assign: resolved };
}
