import type { SkinRecord } from "../../catalog/catalogTypes";
import type { ModelPlayer } from "./compModelTypes";

export function ownsSkin(player: ModelPlayer, skin: Pick<SkinRecord, "id">): boolean {
  return player.ownedSkinIds === null || player.ownedSkinIds.has(skin.id);
}

/** Whether the player owns a chroma of this name on this skin; no name asks for nothing. */
export function ownsChroma(
  player: ModelPlayer,
  skin: Pick<SkinRecord, "id" | "chromas" | "commonChromas">,
  chromaName: string | null | undefined,
): boolean {
  if (!chromaName) return true;
  if (!skin.commonChromas.includes(chromaName)) return false;
  if (player.ownedSkinIds === null) return true;
  const owned = player.ownedChromaIdsBySkinId?.[String(skin.id)];
  if (!owned) return false;
  return skin.chromas.some((chroma) => chroma.name === chromaName && owned.includes(chroma.id));
}

/** The first wanted chroma, in the order wanted, that is common on the skin and owned. */
export function firstOwnedChroma(
  player: ModelPlayer,
  skin: Pick<SkinRecord, "id" | "chromas" | "commonChromas">,
  wanted: readonly string[],
): string | null {
  return wanted.find((name) => skin.commonChromas.includes(name) && ownsChroma(player, skin, name)) ?? null;
}

/** Owns the skin, and one of the wanted chromas on it when chromas are wanted. */
export function ownsSelection(
  player: ModelPlayer,
  skin: Pick<SkinRecord, "id" | "chromas" | "commonChromas">,
  wanted: readonly string[],
): boolean {
  if (!ownsSkin(player, skin)) return false;
  return wanted.length === 0 || firstOwnedChroma(player, skin, wanted) !== null;
}
