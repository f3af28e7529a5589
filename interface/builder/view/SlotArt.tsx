import type { SkinRecord } from "../../catalog/catalogTypes";
import { SkinArt } from "../../catalog/SkinArt";
import type { Player } from "../model/players";
import type { SlotRecord } from "../model/slotRecord";
import { SlotArtBadges } from "./SlotArtBadges";
import { SlotArtTools } from "./SlotArtTools";
import { SlotFormSwitch } from "./SlotFormSwitch";
import { useBuilderState } from "./useBuilder";

export interface SlotArtProps {
  readonly slot: SlotRecord;
  readonly position: number;
  readonly skin: SkinRecord | undefined;
  readonly player: Player | undefined;
  /** Whether a click on the art is the tail of a drag and must not open the picker. */
  clickSuppressed(): boolean;
}

/** The picked skin's art, which opens the picker once the slot has a player, with its tools. */
export function SlotArt({ slot, position, skin, player, clickSuppressed }: SlotArtProps) {
  const { openPicker } = useBuilderState((state) => ({ openPicker: state.openSlotPicker }));
  return (
    <div className={`slot-art${skin ? " slot-art--picked" : ""}`}>
      {skin ? (
        <SkinArt skin={skin} formIndex={slot.selectedSkinFormIndex} className="slot-art-image" />
      ) : (
        <div className="slot-art-empty" />
      )}
      {player && (
        <button
          type="button"
          className="slot-art-open"
          title="Select Skin"
          aria-label={`Select skin for slot ${position + 1}`}
          onClick={() => {
            if (!clickSuppressed()) openPicker(slot.id);
          }}
        >
          {!skin && <span className="slot-art-prompt">Select Skin</span>}
        </button>
      )}
      {skin && (
        <>
          <SlotArtTools slot={slot} position={position} />
          <SlotArtBadges slot={slot} skin={skin} player={player} />
          <SlotFormSwitch slot={slot} skin={skin} />
        </>
      )}
    </div>
  );
}
