import type { ChampionRecord } from "../../catalog/catalogTypes";
import { nameContains, nameKey } from "./nameMatch";

/*
 * The champion lock field of a slot card. While the user types it holds their text; otherwise
 * it shows the locked champion's name. A press on a locked field "reopens" it empty; leaving
 * it untouched then keeps the lock.
 */

export interface ChampionFieldState {
  /** The text being typed, or null when the field shows the lock. */
  readonly typing: string | null;
  /** Pressed open while locked and not typed in since. */
  readonly reopened: boolean;
}

export interface ChampionFieldResult extends ChampionFieldState {
  /** A champion id to lock, null to lift the lock, undefined to leave it. */
  readonly lock?: string | null;
}

export const CHAMPION_FIELD_IDLE: ChampionFieldState = { typing: null, reopened: false };

type Champions = readonly Pick<ChampionRecord, "id" | "name">[];

export function championLabel(champions: Champions, lockId: string | null): string {
  if (lockId === null) return "";
  return champions.find((champion) => champion.id === lockId)?.name ?? lockId;
}

/** A primary-button press: a locked field reopens empty. */
export function championFieldPress(state: ChampionFieldState, lockId: string | null): ChampionFieldState {
  return lockId === null ? state : { typing: "", reopened: true };
}

/**
 * Each change: "none" or empty text lifts the lock; a champion's exact name sets it, unless
 * another champion's name starts with it ("vi" may be on the way to Viktor).
 */
export function championFieldChange(champions: Champions, text: string): ChampionFieldResult {
  const typing = { typing: text, reopened: false };
  if (text.trim() === "" || text.trim().toLowerCase() === "none") return { ...typing, lock: null };
  const wanted = nameKey(text);
  const exact = champions.find((champion) => nameKey(champion.name) === wanted);
  const longerAhead = champions.some(
    (champion) => champion !== exact && nameKey(champion.name).startsWith(wanted),
  );
  return exact && !longerAhead ? { ...typing, lock: exact.id } : typing;
}

/** A champion chosen from the field's suggestions (or "None"): the lock is set at once. */
export function championFieldChoose(championId: string | null): ChampionFieldResult {
  return { ...CHAMPION_FIELD_IDLE, lock: championId };
}

/**
 * Leaving the field or Enter: "none" lifts the lock; empty text keeps it only when the field
 * was reopened and left untouched; otherwise the exact name, else the first name containing
 * the text, becomes the lock; with no match the field shows the lock again.
 */
export function championFieldCommit(champions: Champions, state: ChampionFieldState): ChampionFieldResult {
  if (state.typing === null) return CHAMPION_FIELD_IDLE;
  const text = state.typing.trim();
  if (text.toLowerCase() === "none") return { ...CHAMPION_FIELD_IDLE, lock: null };
  if (text === "") return state.reopened ? CHAMPION_FIELD_IDLE : { ...CHAMPION_FIELD_IDLE, lock: null };
  const wanted = nameKey(text);
  const match =
    champions.find((champion) => nameKey(champion.name) === wanted) ??
    champions.find((champion) => nameContains(champion.name, wanted));
  return match ? { ...CHAMPION_FIELD_IDLE, lock: match.id } : CHAMPION_FIELD_IDLE;
}
