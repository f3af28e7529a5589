import type { SkinRecord } from "../../catalog/catalogTypes";
import { levelPasses } from "./masteryFilter";
import type { Player } from "./players";

type SkinChromas = Pick<SkinRecord, "id" | "chromas" | "commonChromas">;

export function ownsSkin(player: Player, skin: Pick<SkinRecord, "id">): boolean {
  return player.ownedSkinIds === null || player.ownedSkinIds.has(skin.id);
}

/** Whether the player owns a common chroma of the skin by name; no name asks for nothing. */
export function ownsChroma(
  player: Player,
  skin: SkinChromas,
  chromaName: string | null | undefined,
): boolean {
  if (!chromaName) return true;
  if (!skin.commonChromas.includes(chromaName)) return false;
  if (player.ownedSkinIds === null) return true;
  const map = player.ownedChromaIdsBySkinId;
  if (!map) return false;
  const owned = map[String(skin.id)];
  if (!Array.isArray(owned) || owned.length === 0) return false;
  return skin.chromas.some((chroma) => chroma.name === chromaName && owned.includes(chroma.id));
}

/** The first of the wanted names, in their order, that the player owns on the skin. */
export function firstOwnedChroma(
  player: Player,
  skin: SkinChromas,
  wanted: readonly string[],
): string | null {
  return wanted.find((name) => skin.commonChromas.includes(name) && ownsChroma(player, skin, name)) ?? null;
}

/** Owns the skin and, when chromas are wanted, one of them on it. */
export function ownsSelection(player: Player, skin: SkinChromas, wanted: readonly string[]): boolean {
  if (!ownsSkin(player, skin)) return false;
  return wanted.length === 0 || firstOwnedChroma(player, skin, wanted) !== null;
}

// Asked once per skin while filtering; a player's levels do not change while the player exists.
const masteryDataKnown = new WeakMap<object, boolean>();

function hasMasteryData(player: Player): boolean {
  const levels = player.championMasteryLevels;
  if (levels === null) return false;
  let known = masteryDataKnown.get(levels);
  if (known === undefined) {
    known = false;
    for (const _key in levels) {
      known = true;
      break;
    }
    masteryDataKnown.set(levels, known);
  }
  return known;
}

/** The player's mastery level on the skin's champion; null when there is no mastery data. */
export function masteryLevel(player: Player, skin: Pick<SkinRecord, "championKey">): number | null {
  if (player.kind === "all" || !hasMasteryData(player)) return null;
  const level = player.championMasteryLevels?.[String(skin.championKey)];
  return typeof level === "number" && Number.isFinite(level) ? level : 0;
}

/** Whether the player's mastery passes a filter; players without mastery data always pass. */
export function masteryPasses(
  player: Player,
  skin: Pick<SkinRecord, "championKey">,
  filter: string,
): boolean {
  if (filter === "") return true;
  const level = masteryLevel(player, skin);
  return level === null || levelPasses(level, filter);
}
