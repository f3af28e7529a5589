/** A rectangle in window coordinates, as getBoundingClientRect gives it. */
export interface Box {
  readonly top: number;
  readonly bottom: number;
  readonly left: number;
  readonly right: number;
}

export type MenuSide = "below" | "above";

export interface MenuPlacement {
  readonly side: MenuSide;
  /** Distance of the menu's near edge from the window's top (below) or bottom (above). */
  readonly offset: number;
  readonly left: number;
  readonly width: number;
  readonly maxHeight: number;
}

export interface MenuRequest {
  /** The field the menu belongs to. */
  readonly field: Box;
  /** The window. */
  readonly viewport: { readonly width: number; readonly height: number };
  /** The height the whole list would take. */
  readonly contentHeight: number;
  /** The side chosen when the menu opened; kept while it stays open so it does not jump. */
  readonly side?: MenuSide;
}

/** Never taller than this, even with room to spare: a longer list scrolls. */
export const MENU_MAX_HEIGHT = 280;
export const MENU_MIN_WIDTH = 200;
const GAP = 4;
const MARGIN = 8;

/**
 * Where a field's suggestion list goes: below the field when the list fits there, else on the
 * side with more room (above a field near the window's bottom), never taller than that room and
 * never past the window's edges.
 */
export function placeMenu({ field, viewport, contentHeight, side }: MenuRequest): MenuPlacement {
  const roomBelow = Math.max(0, viewport.height - field.bottom - GAP - MARGIN);
  const roomAbove = Math.max(0, field.top - GAP - MARGIN);
  const wanted = Math.min(contentHeight, MENU_MAX_HEIGHT);
  const chosen = side ?? (wanted <= roomBelow || roomBelow >= roomAbove ? "below" : "above");
  const room = chosen === "below" ? roomBelow : roomAbove;

  const width = Math.min(Math.max(field.right - field.left, MENU_MIN_WIDTH), viewport.width - 2 * MARGIN);
  const left = Math.max(MARGIN, Math.min(field.left, viewport.width - MARGIN - width));
  return {
    side: chosen,
    offset: chosen === "below" ? field.bottom + GAP : viewport.height - field.top + GAP,
    left,
    width,
    maxHeight: Math.min(MENU_MAX_HEIGHT, room),
  };
}
