/** The family list for text drawn on a canvas, matching the page's body text. */
export const CANVAS_FONT_FAMILY = '"Sk Modernist", "Inter", "Segoe UI", sans-serif';
