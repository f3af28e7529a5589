import type { Catalog, SkinRecord } from "../../catalog/catalogTypes";
import { collectionCount, shownName } from "../../catalog/skinQueries";
import { ANY_COLLECTION_NAME, ANY_FRIEND_ID, type Player } from "./players";
import type { SlotRecord } from "./slotRecord";

export interface SlotCaption {
  /** The shown skin name, or null without a pick. */
  readonly skinName: string | null;
  /** The pick's chroma, else the player line. */
  readonly detail: string;
}

export interface CaptionWords {
  /** The client's "Skins" word. */
  readonly skins: string;
  readonly noSourceSelected: string;
  /** Digit grouping in the interface language. */
  readonly formatCount: (count: number) => string;
}

/** The lines under a slot's art. */
export function slotCaption(
  slot: SlotRecord,
  skin: SkinRecord | undefined,
  player: Player | undefined,
  catalog: Pick<Catalog, "skins"> | null,
  words: CaptionWords,
): SlotCaption {
  const skinName = skin ? shownName(skin, slot.selectedSkinFormIndex) : null;
  if (skin && slot.selectedChromaName) return { skinName, detail: slot.selectedChromaName };
  if (player) {
    const count = catalog ? collectionCount(catalog, player.ownedSkinIds) : 0;
    return { skinName, detail: `${words.formatCount(count)} ${words.skins.toLowerCase()}` };
  }
  if (slot.sourceId === ANY_FRIEND_ID) return { skinName, detail: ANY_COLLECTION_NAME };
  return { skinName, detail: words.noSourceSelected };
}
