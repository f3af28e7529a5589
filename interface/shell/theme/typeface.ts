/** The family list for text drawn on a canvas, matching the page's body text. */
export const CANVAS_FONT_FAMILY =
  '"Sk Modernist", "Inter", "Segoe UI", "Microsoft YaHei UI", "Noto Sans CJK SC", "Yu Gothic UI", "Noto Sans CJK JP", "Malgun Gothic", "Noto Sans CJK KR", sans-serif';
