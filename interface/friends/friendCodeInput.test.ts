import { describe, expect, it } from "vitest";
import { friendCodeInput, friendCodeText } from "./friendCodeInput";

describe("the Friend Code field's text", () => {
  it.each([
    ["dq-ab12-cd34-ef56", "DQ-AB12-CD34-EF56"],
    ["DQAB12CD34EF56", "DQ-AB12-CD34-EF56"],
    ["  dq ab12 cd34 ef56 ", "DQ-AB12-CD34-EF56"],
    ["DQ - AB12 - CD34 - EF56", "DQ-AB12-CD34-EF56"],
    ["d", "D"],
    ["dq", "DQ"],
    ["dq-", "DQ"],
    ["dqa", "DQ-A"],
    ["DQ-AB12-", "DQ-AB12"],
    ["DQ-AB12-CD34-EF567", "DQ-AB12-CD34-EF56-7"],
    ["hello there", "HELLO THERE"],
    ["", ""],
  ])("%j reads %j", (typed, shown) => {
    expect(friendCodeText(typed)).toBe(shown);
  });

  it("is unchanged when put in again", () => {
    expect(friendCodeText(friendCodeText("dq ab12cd34 ef56"))).toBe("DQ-AB12-CD34-EF56");
  });
});

describe("the caret while typing", () => {
  it.each([
    // [text after the change, caret after the change, shown text, caret shown]
    ["DQ-xAAAA-BBBB-CCCC", 4, "DQ-XAAA-ABBB-BCCC-C", 4],
    ["DQ-XyAAA-ABBB-BCCC-C", 5, "DQ-XYAA-AABB-BBCC-CC", 5],
    ["DQ-AAAA-BBBB-CCCc", 17, "DQ-AAAA-BBBB-CCCC", 17],
    ["DQ-AAAAx-BBBB", 8, "DQ-AAAA-XBBB-B", 9],
    // The dash cannot be deleted on its own: the caret stays before it.
    ["DQ-AAAABBBB", 7, "DQ-AAAA-BBBB", 7],
    ["dqab12cd34ef56", 14, "DQ-AB12-CD34-EF56", 17],
    ["dq-a", 1, "DQ-A", 1],
  ])("%j with the caret at %i shows %j with the caret at %i", (typed, caret, shown, shownCaret) => {
    expect(friendCodeInput(typed, caret)).toEqual({ text: shown, caret: shownCaret });
  });
});
