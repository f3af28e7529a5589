import type { SkinRecord } from "../../catalog/catalogTypes";
import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { selectBuilderWords, selectFormatCount } from "../builderSelectors";
import type { Player } from "../model/players";
import { slotCaption } from "../model/slotCaption";
import type { SlotRecord } from "../model/slotRecord";

export interface SlotCaptionProps {
  readonly slot: SlotRecord;
  readonly skin: SkinRecord | undefined;
  readonly player: Player | undefined;
}

/** Under the art: the picked skin's name, and its chroma or how many skins the slot's player has. */
export function SlotCaption({ slot, skin, player }: SlotCaptionProps) {
  const noSourceSelected = useAppStore((state) => selectDictionary(state).builder.noSourceSelected);
  const words = useAppStore(selectBuilderWords);
  const formatCount = useAppStore(selectFormatCount);
  const catalog = useAppStore((state) => state.catalog);
  const caption = slotCaption(slot, skin, player, catalog, {
    skins: words.skins,
    noSourceSelected,
    formatCount,
  });
  return (
    <div className="slot-caption">
      <strong className="slot-skin-name">{caption.skinName ?? "\u00a0"}</strong>
      <span className="slot-detail">{caption.detail}</span>
    </div>
  );
}
