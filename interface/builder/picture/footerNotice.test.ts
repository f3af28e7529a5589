import { describe, expect, it } from "vitest";
import { SHORT_LEGAL_NOTICE } from "../../shell/legalNotice";
import { footerNotice, wrapWords } from "./footerNotice";
import { pictureSize } from "./pictureLayout";

/** Every character as wide as half the font size: close to the display font's average. */
const halfEm = (text: string, size: number) => text.length * size * 0.5;

describe("the footer's notice", () => {
  it("fits five cards in two lines and fewer cards in four, at the largest size that does", () => {
    const five = footerNotice(SHORT_LEGAL_NOTICE, pictureSize(5).width - 60, 2, halfEm);
    expect(five.lines.length).toBeLessThanOrEqual(2);
    expect(five.lines.join(" ")).toBe(SHORT_LEGAL_NOTICE);
    expect(five.size).toBe(11);

    const one = footerNotice(SHORT_LEGAL_NOTICE, pictureSize(1).width - 60, 4, halfEm);
    expect(one.lines.join(" ")).toBe(SHORT_LEGAL_NOTICE);
    expect(one.lines.length).toBeLessThanOrEqual(4);
    expect(one.size).toBeLessThan(11);
    expect(one.lineHeight).toBe(one.size + 3);
    // One size larger would have needed a fifth line.
    expect(
      wrapWords(SHORT_LEGAL_NOTICE, one.size + 1, pictureSize(1).width - 60, halfEm).length,
    ).toBeGreaterThan(4);
  });

  it("stops at 7 px and ends the last line shown with '...' in place of its last word", () => {
    const notice = footerNotice("one two three four five six", 40, 2, (text) => text.length * 4);
    expect(notice.size).toBe(7);
    expect(notice.lines).toEqual(["one two", "three..."]);
  });

  it("puts a word too long for any line on a line of its own", () => {
    expect(wrapWords("a Supercalifragilistic b c", 10, 30, (text) => text.length * 5)).toEqual([
      "a",
      "Supercalifragilistic",
      "b c",
    ]);
  });
});
