import { LANES } from "../../catalog/lanes";
import { useAppStore } from "../../app/useAppStore";
import { selectSlotPlayer } from "../builderSelectors";
import { isLaneLocked } from "../model/filterRecord";
import type { SlotRecord } from "../model/slotRecord";
import { SlotArt } from "./SlotArt";
import { SlotCaption } from "./SlotCaption";
import { ChampionLockField, PlayerField, SlotMasteryField } from "./SlotFields";
import { SlotLaneHandle } from "./SlotLaneHandle";

export interface SlotCardProps {
  readonly slot: SlotRecord;
  readonly position: number;
  readonly dragging: boolean;
  onLanePointerDown(event: React.PointerEvent<HTMLElement>, slot: SlotRecord): void;
  /** Left and Right on the focused lane label move the slot. */
  onLaneKeyDown(event: React.KeyboardEvent<HTMLElement>, slot: SlotRecord): void;
  /** Whether a click on the art is the tail of a drag and must not open the picker. */
  clickSuppressed(): boolean;
}

/** One lane of the comp: its pick, its player and the controls that edit the slot. */
export function SlotCard({
  slot,
  position,
  dragging,
  onLanePointerDown,
  onLaneKeyDown,
  clickSuppressed,
}: SlotCardProps) {
  const player = useAppStore((state) => selectSlotPlayer(state, slot.id));
  const skin = useAppStore((state) =>
    slot.selectedSkinId === null ? undefined : state.catalog?.skinById.get(slot.selectedSkinId),
  );
  const laneLocked = useAppStore((state) => isLaneLocked(slot, state.toggles));

  return (
    <article
      className={`slot-card${dragging ? " slot-card--dragging" : ""}`}
      data-slot-id={slot.id}
      data-draggable={!laneLocked}
    >
      <SlotLaneHandle
        slot={slot}
        position={position}
        lane={LANES[position]!}
        laneLocked={laneLocked}
        onLanePointerDown={onLanePointerDown}
        onLaneKeyDown={onLaneKeyDown}
      />
      <SlotArt
        slot={slot}
        position={position}
        skin={skin}
        player={player}
        clickSuppressed={clickSuppressed}
      />
      <SlotCaption slot={slot} skin={skin} player={player} />
      <div className="slot-inputs">
        <PlayerField slot={slot} position={position} />
        <ChampionLockField slot={slot} position={position} />
        <SlotMasteryField slot={slot} position={position} />
      </div>
    </article>
  );
}
