import { describe, expect, it } from "vitest";
import { compTextTable, compTitle, type ExportPairing } from "./compText";
import { catalog } from "./testing/fixtureCatalog";

const pick = (
  fields: Partial<ExportPairing> & Pick<ExportPairing, "positionIndex" | "skinId">,
): ExportPairing => ({
  sourceName: "Ahri Main#EUW",
  skinName: "Skin",
  skinFormIndex: null,
  chromaName: null,
  needsAcquire: false,
  acquisitionLabel: null,
  ...fields,
});

const jinx = pick({
  positionIndex: 3,
  skinId: 222038,
  sourceName: "Bo",
  skinName: "Battle Cat Jinx",
  chromaName: "Ruby",
});
const ahri = pick({ positionIndex: 0, skinId: 103015, skinName: "K/DA Ahri" });

describe("the comp's text copy", () => {
  it("lists picks by position in three columns, with the chroma and no trailing spaces", () => {
    expect(compTextTable([jinx, ahri], null)).toBe(
      [
        "**Dravolin Comp**",
        "```text",
        "Role  Player         Skin",
        "Top   Ahri Main#EUW  K/DA Ahri",
        "Bot   Bo             Battle Cat Jinx (Ruby)",
        "```",
      ].join("\n"),
    );
  });

  it("adds the rating line and the Within Reach column when a pick is within reach", () => {
    const reach = { ...jinx, needsAcquire: true, acquisitionLabel: "Battle Cat Jinx (Ruby)" };
    const unlabelled = pick({
      positionIndex: 4,
      skinId: 89034,
      sourceName: "Cy",
      skinName: "High Noon Leona",
      needsAcquire: true,
    });
    expect(compTextTable([ahri, reach, unlabelled], 87)).toBe(
      [
        "**Dravolin Comp**",
        "Dravolin Rating: 87",
        "```text",
        "Role     Player         Skin                    Within Reach",
        "Top      Ahri Main#EUW  K/DA Ahri               ",
        "Bot      Bo             Battle Cat Jinx (Ruby)  Acquire Battle Cat Jinx (Ruby)",
        "Support  Cy             High Noon Leona         Acquire High Noon Leona",
        "```",
      ].join("\n"),
    );
  });

  it("keeps the minimum widths of the Player and Skin columns", () => {
    const short = pick({ positionIndex: 1, skinId: 9001, sourceName: "Al", skinName: "X" });
    expect(compTextTable([short], null).split("\n")[2]).toBe("Role    Player  Skin");
    expect(compTextTable([short], null).split("\n")[3]).toBe("Jungle  Al      X");
  });
});

describe("the comp's title", () => {
  it.each([
    ["a line every themed pick shares", [103007, 21007, 9040], "Arcade"],
    ["skins of different lines", [103015, 222004], "Dravolin Comp"],
    ["only base skins", [103000, 222000], "Dravolin Comp"],
    ["one themed pick beside base skins", [103000, 222004], "Star Guardian"],
  ])("%s", (_, skinIds, title) => {
    const picks = skinIds.map((skinId, positionIndex) => pick({ positionIndex, skinId }));
    expect(compTitle(picks, catalog)).toBe(title);
  });
});
