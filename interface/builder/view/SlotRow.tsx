import { useRef } from "react";
import { LANE_LABELS, LANES } from "../../catalog/lanes";
import { SkinArt } from "../../catalog/SkinArt";
import { shownName } from "../../catalog/skinQueries";
import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { selectSlotPlayer } from "../builderSelectors";
import { SlotCard } from "./SlotCard";
import { type DragPreviewState, useSlotDrag } from "./useSlotDrag";
import { useSlotKeyboardMove } from "./useSlotKeyboardMove";

function DragPreview({ preview }: { preview: DragPreviewState }) {
  const slots = useAppStore((state) => state.slots);
  const position = slots.findIndex((slot) => slot.id === preview.slotId);
  const slot = slots[position];
  const skin = useAppStore((state) =>
    slot?.selectedSkinId != null ? state.catalog?.skinById.get(slot.selectedSkinId) : undefined,
  );
  const player = useAppStore((state) => selectSlotPlayer(state, preview.slotId));
  const noSource = useAppStore((state) => selectDictionary(state).builder.noSourceSelected);
  if (!slot) return null;
  return (
    <div
      className="drag-preview"
      aria-hidden="true"
      style={{ left: preview.x, top: preview.y, width: preview.width }}
    >
      <div className="slot-lane">{LANE_LABELS[LANES[position]!]}</div>
      <div className="slot-art">
        {skin ? (
          <SkinArt skin={skin} formIndex={slot.selectedSkinFormIndex} className="slot-art-image" />
        ) : (
          <div className="slot-art-empty" />
        )}
      </div>
      <div className="slot-caption">
        <strong className="slot-skin-name">
          {skin ? shownName(skin, slot.selectedSkinFormIndex) : noSource}
        </strong>
        <span className="slot-detail">{slot.selectedChromaName ?? player?.displayName ?? ""}</span>
      </div>
    </div>
  );
}

/** The five slot cards in lane order. */
export function SlotRow() {
  const slots = useAppStore((state) => state.slots);
  const row = useRef<HTMLDivElement>(null);
  const { preview, onLanePointerDown, isClickSuppressed } = useSlotDrag(row);
  const { announcement, onLaneKeyDown } = useSlotKeyboardMove(row);
  return (
    <div className="slot-row" ref={row}>
      <p id="slot-move-hint" hidden>
        Press Left or Right to move this slot to another lane.
      </p>
      <p className="visually-hidden" aria-live="polite">
        {announcement}
      </p>
      {slots.map((slot, position) => (
        <SlotCard
          key={slot.id}
          slot={slot}
          position={position}
          dragging={preview?.slotId === slot.id}
          onLanePointerDown={onLanePointerDown}
          onLaneKeyDown={onLaneKeyDown}
          clickSuppressed={isClickSuppressed}
        />
      ))}
      {preview && <DragPreview preview={preview} />}
    </div>
  );
}
