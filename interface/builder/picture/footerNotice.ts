/** Measures a text's width at a font size. */
export type MeasureText = (text: string, size: number) => number;

export interface FooterNotice {
  readonly size: number;
  readonly lineHeight: number;
  readonly lines: readonly string[];
}

const LARGEST = 11;
const SMALLEST = 7;

/** Words are added to a line while it fits; a word too long for any line stands alone. */
export function wrapWords(text: string, size: number, maxWidth: number, measure: MeasureText): string[] {
  const lines: string[] = [];
  let line = "";
  for (const word of text.split(/\s+/).filter(Boolean)) {
    const longer = line ? `${line} ${word}` : word;
    if (!line || measure(longer, size) <= maxWidth) {
      line = longer;
    } else {
      lines.push(line);
      line = word;
    }
  }
  if (line) lines.push(line);
  return lines;
}

/**
 * The notice's lines for a footer: from 11 px down to 7 px until it fits the allowed number of
 * lines; at 7 px what does not fit is cut, and the last line shown says so with "...".
 */
export function footerNotice(
  text: string,
  maxWidth: number,
  maxLines: number,
  measure: MeasureText,
): FooterNotice {
  let size = LARGEST;
  let lines = wrapWords(text, size, maxWidth, measure);
  while (lines.length > maxLines && size > SMALLEST) {
    size -= 1;
    lines = wrapWords(text, size, maxWidth, measure);
  }
  if (lines.length > maxLines) {
    const shown = lines.slice(0, maxLines);
    const last = (shown[maxLines - 1] ?? "").split(" ");
    shown[maxLines - 1] = `${last.slice(0, -1).join(" ")}...`;
    lines = shown;
  }
  return { size, lineHeight: size + 3, lines };
}
