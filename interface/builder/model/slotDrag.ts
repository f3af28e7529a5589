/*
 * Dragging slot cards by their lane labels. The view measures the cards; these rules decide
 * when a press becomes a move and which card the pointer targets.
 */

/** Beyond this distance from the press, the drag counts as a move. */
export const MOVE_THRESHOLD_PX = 6;
/** A click this soon after a drag that moved is the end of the drag, not a click. */
export const CLICK_SUPPRESSION_MS = 120;

export interface Point {
  readonly x: number;
  readonly y: number;
}

export interface SlotBox {
  readonly id: string;
  readonly left: number;
  readonly top: number;
  readonly right: number;
  readonly bottom: number;
  /** Lane-locked slots are neither dragged nor dropped on. */
  readonly draggable: boolean;
}

export function movedBeyondThreshold(press: Point, now: Point): boolean {
  return Math.hypot(now.x - press.x, now.y - press.y) > MOVE_THRESHOLD_PX;
}

/** The draggable slot under the pointer, else the draggable slot whose centre is nearest. */
export function dragTarget(boxes: readonly SlotBox[], pointer: Point): string | null {
  const draggable = boxes.filter((box) => box.draggable);
  const under = draggable.find(
    (box) =>
      pointer.x >= box.left && pointer.x <= box.right && pointer.y >= box.top && pointer.y <= box.bottom,
  );
  if (under) return under.id;
  let nearest: SlotBox | null = null;
  let nearestDistance = Infinity;
  for (const box of draggable) {
    const distance = Math.hypot(
      (box.left + box.right) / 2 - pointer.x,
      (box.top + box.bottom) / 2 - pointer.y,
    );
    if (distance < nearestDistance) {
      nearest = box;
      nearestDistance = distance;
    }
  }
  return nearest?.id ?? null;
}

/** Whether a click that arrives at `now` belongs to a drag that moved and ended at `endedAt`. */
export function clickSuppressed(endedAt: number | null, now: number): boolean {
  return endedAt !== null && now - endedAt < CLICK_SUPPRESSION_MS;
}

/**
 * The keyboard's move: the slot Move slot targets when a slot's lane label is moved one step
 * left (-1) or right (+1). Like a drag it lands on the next slot that is not lane-locked, so a
 * locked slot in between shifts by one; null when there is none that way or the slot is locked.
 */
export function keyboardMoveTarget(
  slots: readonly { readonly id: string; readonly locked: boolean }[],
  slotId: string,
  step: -1 | 1,
): string | null {
  const from = slots.findIndex((slot) => slot.id === slotId);
  if (from < 0 || slots[from]!.locked) return null;
  for (let index = from + step; index >= 0 && index < slots.length; index += step) {
    if (!slots[index]!.locked) return slots[index]!.id;
  }
  return null;
}
