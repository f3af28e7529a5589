import { type CSSProperties, useLayoutEffect, useState } from "react";
import { type MenuPlacement, type MenuSide, placeMenu } from "./menuPlacement";

const samePlacement = (a: MenuPlacement | null, b: MenuPlacement) =>
  a !== null &&
  a.side === b.side &&
  a.offset === b.offset &&
  a.left === b.left &&
  a.width === b.width &&
  a.maxHeight === b.maxHeight;

/**
 * Keeps an open suggestion list beside its field, in window coordinates, and gives the list's
 * style. The list is drawn with fixed positioning so the scrolling content area cannot clip it
 * (its lower part used to vanish behind the footer), and it opens upward where there is no room
 * below. It follows the field while the content scrolls, the window changes size or the list's
 * length changes as the user types.
 */
export function useMenuPlacement(
  open: boolean,
  field: HTMLElement | null,
  menu: HTMLElement | null,
): CSSProperties | undefined {
  const [placement, setPlacement] = useState<MenuPlacement | null>(null);

  // Measured before the paint, so the list never shows in the wrong place for a frame.
  useLayoutEffect(() => {
    if (!open || !field || !menu) return;
    // The side it opens on is kept while it stays open, so the list does not jump as it shrinks.
    let side: MenuSide | undefined;
    const place = () => {
      const next = placeMenu({
        field: field.getBoundingClientRect(),
        viewport: { width: window.innerWidth, height: window.innerHeight },
        contentHeight: menu.scrollHeight + menu.offsetHeight - menu.clientHeight,
        side,
      });
      side = next.side;
      setPlacement((previous) => (samePlacement(previous, next) ? previous : next));
    };
    place();
    const resized = new ResizeObserver(place);
    resized.observe(menu);
    window.addEventListener("scroll", place, true);
    window.addEventListener("resize", place);
    return () => {
      resized.disconnect();
      window.removeEventListener("scroll", place, true);
      window.removeEventListener("resize", place);
    };
  }, [open, field, menu]);

  if (!open || !placement) return undefined;
  return {
    top: placement.side === "below" ? placement.offset : "auto",
    bottom: placement.side === "above" ? placement.offset : "auto",
    left: placement.left,
    width: placement.width,
    maxHeight: placement.maxHeight,
  };
}
