import { LANE_LABELS, type Lane } from "../../catalog/lanes";
import type { SlotRecord } from "../model/slotRecord";

export interface SlotLaneHandleProps {
  readonly slot: SlotRecord;
  readonly position: number;
  readonly lane: Lane;
  /** A slot whose lane is locked keeps its place: its label is only a label. */
  readonly laneLocked: boolean;
  onLanePointerDown(event: React.PointerEvent<HTMLElement>, slot: SlotRecord): void;
  onLaneKeyDown(event: React.KeyboardEvent<HTMLElement>, slot: SlotRecord): void;
}

/** The slot's lane label, which is also where a drag or the arrow keys move the slot. */
export function SlotLaneHandle({
  slot,
  position,
  lane,
  laneLocked,
  onLanePointerDown,
  onLaneKeyDown,
}: SlotLaneHandleProps) {
  return (
    <header
      className={`slot-lane${laneLocked ? "" : " slot-lane--draggable"}`}
      title={laneLocked ? undefined : "Drag to reorder"}
      onPointerDown={(event) => onLanePointerDown(event, slot)}
      {...(laneLocked
        ? {}
        : {
            role: "button",
            tabIndex: 0,
            "aria-label": `Move slot ${position + 1}`,
            "aria-describedby": "slot-move-hint",
            "aria-keyshortcuts": "ArrowLeft ArrowRight",
            onKeyDown: (event: React.KeyboardEvent<HTMLElement>) => onLaneKeyDown(event, slot),
          })}
    >
      {!laneLocked && (
        <span className="drag-handle" aria-hidden="true">
          ⠿
        </span>
      )}
      <span>{LANE_LABELS[lane]}</span>
    </header>
  );
}
