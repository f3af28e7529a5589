import {
  useCallback,
  useEffect,
  useRef,
  useState,
  type PointerEvent as ReactPointerEvent,
  type RefObject,
} from "react";
import { useAppStoreApi } from "../../app/useAppStore";
import { type SlotBox, clickSuppressed, dragTarget, movedBeyondThreshold } from "../model/slotDrag";
import type { SlotRecord } from "../model/slotRecord";

export interface DragPreviewState {
  readonly slotId: string;
  readonly x: number;
  readonly y: number;
  readonly width: number;
}

interface DragSession {
  readonly slotId: string;
  readonly press: { x: number; y: number };
  readonly grab: { x: number; y: number };
  readonly width: number;
  moved: boolean;
}

function slotBoxes(row: HTMLElement): SlotBox[] {
  return [...row.querySelectorAll<HTMLElement>("[data-slot-id]")].map((card) => {
    const rect = card.getBoundingClientRect();
    return {
      id: card.dataset.slotId!,
      left: rect.left,
      top: rect.top,
      right: rect.right,
      bottom: rect.bottom,
      draggable: card.dataset.draggable === "true",
    };
  });
}

/**
 * Dragging slot cards by their lane labels: the list reorders live as the pointer passes the
 * other cards, a floating copy follows the pointer, and a click right after a drag that moved
 * is swallowed so dropping over a card's art does not open its picker.
 */
export function useSlotDrag(row: RefObject<HTMLElement | null>) {
  const store = useAppStoreApi();
  const session = useRef<DragSession | null>(null);
  const endedAt = useRef<number | null>(null);
  const [preview, setPreview] = useState<DragPreviewState | null>(null);

  const end = useCallback(() => {
    const current = session.current;
    if (!current) return;
    session.current = null;
    if (current.moved) endedAt.current = performance.now();
    setPreview(null);
    store.getState().setDraggingSlot(null);
  }, [store]);

  useEffect(() => {
    const move = (event: PointerEvent) => {
      const current = session.current;
      const element = row.current;
      if (!current || !element) return;
      // A sign-out or account switch ends the drag with the slots it belonged to.
      if (store.getState().draggingSlotId !== current.slotId) {
        end();
        return;
      }
      const point = { x: event.clientX, y: event.clientY };
      if (movedBeyondThreshold(current.press, point)) current.moved = true;
      setPreview({
        slotId: current.slotId,
        x: point.x - current.grab.x,
        y: point.y - current.grab.y,
        width: current.width,
      });
      const target = dragTarget(slotBoxes(element), point);
      if (target && target !== current.slotId) {
        current.moved = true;
        store.getState().moveSlot(current.slotId, target);
      }
    };
    window.addEventListener("pointermove", move);
    window.addEventListener("pointerup", end);
    window.addEventListener("pointercancel", end);
    window.addEventListener("mouseup", end);
    window.addEventListener("blur", end);
    return () => {
      window.removeEventListener("pointermove", move);
      window.removeEventListener("pointerup", end);
      window.removeEventListener("pointercancel", end);
      window.removeEventListener("mouseup", end);
      window.removeEventListener("blur", end);
    };
  }, [row, store, end]);

  const onLanePointerDown = useCallback(
    (event: ReactPointerEvent<HTMLElement>, slot: SlotRecord) => {
      if (event.button !== 0) return;
      // Even on a lane-locked slot, which does not move, a press on the label must not start
      // a text selection that the pointer then drags across the cards.
      event.preventDefault();
      const card = event.currentTarget.closest<HTMLElement>("[data-slot-id]");
      if (!card || card.dataset.draggable !== "true") return;
      const rect = card.getBoundingClientRect();
      session.current = {
        slotId: slot.id,
        press: { x: event.clientX, y: event.clientY },
        grab: { x: event.clientX - rect.left, y: event.clientY - rect.top },
        width: rect.width,
        moved: false,
      };
      setPreview({ slotId: slot.id, x: rect.left, y: rect.top, width: rect.width });
      store.getState().setDraggingSlot(slot.id);
    },
    [store],
  );

  const isClickSuppressed = useCallback(() => clickSuppressed(endedAt.current, performance.now()), []);

  return { preview, onLanePointerDown, isClickSuppressed };
}
