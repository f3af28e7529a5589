import type { Catalog } from "../../catalog/catalogTypes";
import { formIndex, shownName } from "../../catalog/skinQueries";
import { masteryLevel } from "./ownership";
import { type Player, slotPlayer } from "./players";
import type { SlotRecord } from "./slotRecord";

/** A filled slot: who plays which skin in which position. */
export interface Pairing {
  readonly slotId: string;
  readonly positionIndex: number;
  readonly sourceId: string;
  readonly sourceName: string;
  readonly skinId: number;
  readonly skinName: string;
  readonly skinFormIndex: number | null;
  readonly chromaName: string | null;
  readonly championName: string;
  readonly championMasteryLevel: number | null;
  readonly needsAcquire: boolean;
  readonly acquisitionLabel: string | null;
}

/** The pairings of the slots that have a (resolved) player and a pick the catalog knows. */
export function pairings(
  slots: readonly SlotRecord[],
  players: readonly Player[],
  catalog: Pick<Catalog, "skinById">,
): Pairing[] {
  const result: Pairing[] = [];
  slots.forEach((slot, positionIndex) => {
    const player = slotPlayer(players, slot);
    const skin = slot.selectedSkinId === null ? undefined : catalog.skinById.get(slot.selectedSkinId);
    if (!player || !skin) return;
    result.push({
      slotId: slot.id,
      positionIndex,
      sourceId: player.id,
      sourceName: player.displayName,
      skinId: skin.id,
      skinName: shownName(skin, slot.selectedSkinFormIndex),
      skinFormIndex: formIndex(skin, slot.selectedSkinFormIndex) ?? null,
      chromaName: slot.selectedChromaName,
      championName: skin.championName,
      championMasteryLevel: masteryLevel(player, skin),
      needsAcquire: slot.selectedNeedsAcquire,
      acquisitionLabel: slot.selectedNeedLabel,
    });
  });
  return result;
}
