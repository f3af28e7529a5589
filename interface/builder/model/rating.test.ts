// @vitest-environment node
import { describe, expect, it } from "vitest";
import { dravolinRating, rarityPoints, ratingTier, type RatingPairing } from "./rating";
import { ratingBadgeText, ratingBadgeTooltip } from "./ratingBadge";
import { skinId, smallCatalog, type SkinShape } from "./testing/smallCatalog";

const CHAMPIONS = ["Ahri", "Lux", "Jinx", "Garen", "Leona"].map((id, index) => ({ id, key: index + 1 }));

function comp(
  shapes: readonly Omit<SkinShape, "champion" | "num">[],
  mastery: (number | null)[] = [],
  forms: (number | null)[] = [],
) {
  const skins = shapes.map((shape, index) => ({ ...shape, champion: CHAMPIONS[index]!.id, num: 1 }));
  const catalog = smallCatalog(CHAMPIONS, skins);
  const pairings: RatingPairing[] = skins.map((skin, index) => ({
    positionIndex: index,
    skinId: skinId(catalog, skin.champion, 1),
    skinFormIndex: forms[index] ?? null,
    championMasteryLevel: mastery[index] ?? null,
  }));
  return { catalog, pairings };
}

const five = <T>(value: T): T[] => [value, value, value, value, value];

describe("Dravolin Rating", () => {
  it("rates five Epic skins of one line at mastery 7 as 90, legendary", () => {
    const { catalog, pairings } = comp(five({ themes: ["Arcade"], rarity: "kEpic" }), five(7));
    expect(dravolinRating(pairings, catalog)).toEqual({
      score: 90,
      tier: "legendary",
      synergyPoints: 50,
      rarityPoints: 25,
      masteryPoints: 15,
      strongestTheme: "Arcade",
      strongestThemeCount: 5,
    });
  });

  it("rates five Rare skins sharing nothing and without mastery as 27.5, rounded up to 28, spark", () => {
    const themes = ["Arcade", "PROJECT", "K/DA", "Star Guardian", "Other"];
    const { catalog, pairings } = comp(themes.map((theme) => ({ themes: [theme], rarity: "kRare" })));
    const rating = dravolinRating(pairings, catalog)!;
    expect([rating.synergyPoints, rating.rarityPoints, rating.masteryPoints]).toEqual([7.5, 20, 0]);
    expect([rating.score, rating.tier]).toEqual([28, "spark"]);
    // Every theme counts once; the tie goes to the name that sorts first, "Other" never counts.
    expect([rating.strongestTheme, rating.strongestThemeCount]).toEqual(["Arcade", 1]);
  });

  it("rounds a total of exactly x.5 up even when floating point lands just below it", () => {
    // 7.5 + (5 + 3 + 5.45 + 3.15 + 3.15) + (0 + 2.5 + 0 + 1.25 + 0.5) = 31.5
    const { catalog, pairings } = comp(
      [
        { rarity: "kEpic" },
        { rarity: "kNoRarity" },
        { rarity: "kLegendary", forms: 3 },
        { rarity: "kNoRarity", isLegacy: true },
        { rarity: "kNoRarity", isLegacy: true },
      ],
      [0, 6, 0, 3, 1],
    );
    expect(dravolinRating(pairings, catalog)!.score).toBe(32);
  });

  it.each([
    [0, 5.45],
    [1, 5.625],
    [2, 5.8],
    [7, 5.8],
    [null, 5.45],
  ])("scores a three-form tiered Legendary skin at form %s as %s", (form, points) => {
    const skin = {
      rarity: "kLegendary",
      forms: [{}, {}, {}],
      questSkinProductType: "kTieredSkin",
      isLegacy: false,
    };
    expect(rarityPoints({ ...skin, num: 1, displayName: "x", championName: "y" } as never, form)).toBeCloseTo(
      points,
      10,
    );
  });

  it.each([
    [
      "a quest skin climbs past its rarity at its last form",
      { rarity: "kEpic", questSkinProductType: "kQuestSkin", forms: 2 },
      1,
      5.35,
    ],
    ["a quest skin's first form", { rarity: "kEpic", questSkinProductType: "kQuestSkin", forms: 2 }, 0, 4.72],
    ["a legacy skin gets its bonus", { rarity: "kEpic", isLegacy: true }, null, 5.15],
    ["the bonus stops at 7", { rarity: "kExalted", isLegacy: true }, null, 7],
    ["an unknown rarity weighs 3", { rarity: "kSomethingNew" }, null, 3],
    [
      "a base skin weighs 1.5 and gets no legacy bonus",
      { rarity: "kBase", isLegacy: true, base: true },
      null,
      1.5,
    ],
  ] as const)("%s", (_name, shape, form, points) => {
    const skin = {
      rarity: shape.rarity,
      isLegacy: "isLegacy" in shape ? shape.isLegacy : false,
      forms: Array.from({ length: "forms" in shape ? shape.forms : 0 }, () => ({})),
      questSkinProductType: "questSkinProductType" in shape ? shape.questSkinProductType : null,
      num: "base" in shape ? 0 : 1,
      displayName: "x",
      championName: "y",
    };
    expect(rarityPoints(skin as never, form)).toBeCloseTo(points, 10);
  });

  it("takes each skin's best theme for synergy and ties the strongest theme by sort order", () => {
    // Three K/DA (one also Arcade), two more Arcade: Arcade 3, K/DA 3.
    const { catalog, pairings } = comp([
      { themes: ["K/DA"] },
      { themes: ["K/DA"] },
      { themes: ["K/DA", "Arcade"] },
      { themes: ["Arcade"] },
      { themes: ["Arcade"] },
    ]);
    const rating = dravolinRating(pairings, catalog)!;
    expect([rating.strongestTheme, rating.strongestThemeCount]).toEqual(["Arcade", 3]);
    expect(rating.synergyPoints).toBe(5 * 6.5);
  });

  it.each([
    [100, "perfect"],
    [98, "perfect"],
    [97, "legendary"],
    [90, "legendary"],
    [89, "radiant"],
    [80, "radiant"],
    [79, "polished"],
    [65, "polished"],
    [64, "spark"],
    [0, "spark"],
  ] as const)("a score of %i is %s", (score, tier) => {
    expect(ratingTier(score)).toBe(tier);
  });

  it("has no rating with fewer than five picks or a pick missing from the catalog", () => {
    const { catalog, pairings } = comp(five({ themes: ["Arcade"] }));
    expect(dravolinRating(pairings.slice(0, 4), catalog)).toBeNull();
    expect(
      dravolinRating([...pairings.slice(0, 4), { ...pairings[4]!, skinId: 999999 }], catalog),
    ).toBeNull();
  });

  it("orders pairings by position before rating", () => {
    const { catalog, pairings } = comp(five({ themes: ["Arcade"] }), [7, 0, 0, 0, 0]);
    expect(dravolinRating([...pairings].reverse(), catalog)).toEqual(dravolinRating(pairings, catalog));
  });
});

describe("rating badge texts", () => {
  it.each([
    [null, 0, "Dravolin Rating: --", "Select five skins to calculate a Dravolin Rating."],
    [null, 3, "Dravolin Rating: --", "Select all five skins to calculate a Dravolin Rating. 3/5 selected."],
  ])("without a rating (%s, %i picks)", (rating, count, text, tooltip) => {
    expect(ratingBadgeText(rating)).toBe(text);
    expect(ratingBadgeTooltip(rating, count)).toBe(tooltip);
  });

  it("shows the score and how it is made up, each sum to one decimal", () => {
    const rating = {
      score: 28,
      tier: "spark" as const,
      synergyPoints: 7.5,
      rarityPoints: 27.25,
      masteryPoints: 0,
      strongestTheme: null,
      strongestThemeCount: 0,
    };
    expect(ratingBadgeText(rating)).toBe("Dravolin Rating: 28");
    expect(ratingBadgeTooltip(rating, 5)).toBe("No shared theme - Synergy: 7.5, Rarity: 27.3, Mastery: 0.0");
    expect(ratingBadgeTooltip({ ...rating, strongestTheme: "Arcade" }, 5)).toMatch(/^Arcade - Synergy/);
  });
});
