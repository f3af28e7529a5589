import type { SkinRecord } from "../../catalog/catalogTypes";
import type { ModelPlayer } from "./compModelTypes";

/** A Mastery Level filter read from its stored text: "" none, "n" exactly n, "nplus" n or higher. */
export interface MasteryFilter {
  readonly level: number;
  readonly plus: boolean;
}

export function parseMasteryFilter(value: string | null | undefined): MasteryFilter | null {
  if (!value) return null;
  const plus = value.endsWith("plus");
  return { level: Number.parseInt(plus ? value.slice(0, -4) : value, 10), plus };
}

/** A slot's own mastery override replaces the filter bar's Mastery Level. */
export function slotMasteryFilter(
  slot: { readonly masteryOverride?: string | undefined },
  filterMastery: string,
): MasteryFilter | null {
  return parseMasteryFilter(slot.masteryOverride ?? filterMastery);
}

/** The player's mastery of the skin's champion; null when the player has no mastery data. */
export function masteryLevel(player: ModelPlayer, skin: Pick<SkinRecord, "championKey">): number | null {
  const levels = player.championMasteryLevels;
  if (player.ownedSkinIds === null || !levels) return null;
  let empty = true;
  for (const _ in levels) {
    empty = false;
    break;
  }
  if (empty) return null;
  return levels[String(skin.championKey)] ?? 0;
}

export function levelPasses(level: number, filter: MasteryFilter | null): boolean {
  if (!filter || Number.isNaN(filter.level)) return true;
  return filter.plus ? level >= filter.level : level === filter.level;
}

/** A player without mastery data is never held back by a mastery filter. */
export function masteryPasses(
  player: ModelPlayer,
  skin: Pick<SkinRecord, "championKey">,
  filter: MasteryFilter | null,
): boolean {
  if (!filter) return true;
  const level = masteryLevel(player, skin);
  return level === null || levelPasses(level, filter);
}
