import type { Catalog, SkinRecord } from "../../catalog/catalogTypes";
import { compareText } from "../../catalog/compareText";
import { isBaseSkin, shownName } from "../../catalog/skinQueries";
import { masteryLevel, ownsChroma, ownsSkin } from "./ownership";
import type { Player } from "./players";

/** What the skin details dialog of a slot shows. */
export interface SkinDetails {
  readonly playerName: string;
  readonly championName: string;
  readonly skinName: string;
  /** Official skin lines, else themes, joined; "No skin line listed" without either. */
  readonly skinLines: string;
  /** Owned common chromas joined, or null to leave the field out. */
  readonly chromas: string | null;
  /** The mastery level, or "Not available". */
  readonly mastery: string;
  /** The player's other non-base skins of the champion, sorted, or "None". */
  readonly otherSkins: string;
}

export function skinDetails(
  catalog: Pick<Catalog, "skins">,
  skin: SkinRecord,
  formIndex: number | null,
  player: Player,
): SkinDetails {
  const lines = skin.officialSkinlines.length > 0 ? skin.officialSkinlines : skin.themes;
  const chromas = skin.commonChromas.filter((name) => ownsChroma(player, skin, name));
  const level = masteryLevel(player, skin);
  const others = catalog.skins
    .filter(
      (other) =>
        other.championId === skin.championId &&
        other.id !== skin.id &&
        !isBaseSkin(other) &&
        ownsSkin(player, other),
    )
    .map((other) => other.displayName)
    .sort(compareText);
  return {
    playerName: player.displayName,
    championName: skin.championName,
    skinName: shownName(skin, formIndex),
    skinLines: lines.length > 0 ? lines.join(", ") : "No skin line listed",
    chromas: chromas.length > 0 ? chromas.join(", ") : null,
    mastery: level === null ? "Not available" : String(level),
    otherSkins: others.length > 0 ? others.join(", ") : "None",
  };
}
