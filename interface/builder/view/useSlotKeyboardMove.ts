import { useCallback, useEffect, useState, type KeyboardEvent, type RefObject } from "react";
import { LANE_LABELS, LANES } from "../../catalog/lanes";
import { useAppStoreApi } from "../../app/useAppStore";
import { isLaneLocked } from "../model/filterRecord";
import { keyboardMoveTarget } from "../model/slotDrag";
import type { SlotRecord } from "../model/slotRecord";

const STEPS: Readonly<Record<string, -1 | 1>> = { ArrowLeft: -1, ArrowRight: 1 };

/**
 * The keyboard's way to drag: Left and Right on a focused lane label move the slot one lane,
 * the new lane is announced, and the focus stays on the label that moved.
 */
export function useSlotKeyboardMove(row: RefObject<HTMLElement | null>) {
  const store = useAppStoreApi();
  const [moved, setMoved] = useState<{ readonly slotId: string; readonly announcement: string } | null>(null);

  useEffect(() => {
    if (!moved) return;
    row.current?.querySelector<HTMLElement>(`[data-slot-id="${moved.slotId}"] .slot-lane`)?.focus();
  }, [row, moved]);

  const onLaneKeyDown = useCallback(
    (event: KeyboardEvent<HTMLElement>, slot: SlotRecord) => {
      const step = STEPS[event.key];
      if (!step || event.target !== event.currentTarget) return;
      event.preventDefault();
      const state = store.getState();
      const lanes = state.slots.map((each) => ({ id: each.id, locked: isLaneLocked(each, state.toggles) }));
      const target = keyboardMoveTarget(lanes, slot.id, step);
      if (!target) return;
      state.moveSlot(slot.id, target);
      const lane = LANES[store.getState().slots.findIndex((each) => each.id === slot.id)];
      if (lane) setMoved({ slotId: slot.id, announcement: `Slot moved to ${LANE_LABELS[lane]}.` });
    },
    [store],
  );

  return { announcement: moved?.announcement ?? "", onLaneKeyDown };
}
