import type { Catalog, SkinRecord } from "../../catalog/catalogTypes";
import { compareText } from "../../catalog/compareText";
import { formIndex, isBaseSkin } from "../../catalog/skinQueries";

export type RatingTier = "perfect" | "legendary" | "radiant" | "polished" | "spark";

export interface DravolinRating {
  /** 0–100. */
  readonly score: number;
  readonly tier: RatingTier;
  readonly synergyPoints: number;
  readonly rarityPoints: number;
  readonly masteryPoints: number;
  readonly strongestTheme: string | null;
  readonly strongestThemeCount: number;
}

/** What the rating reads of a filled slot. */
export interface RatingPairing {
  readonly positionIndex: number;
  readonly skinId: number;
  readonly skinFormIndex: number | null;
  readonly championMasteryLevel: number | null;
}

const RARITY_WEIGHTS: Readonly<Record<string, number>> = {
  kBase: 1.5,
  kNoRarity: 3,
  kRare: 4,
  kEpic: 5,
  kLegendary: 5.8,
  kMythic: 6.5,
  kUltimate: 6.8,
  kExalted: 7,
  kTranscendent: 7,
};
const MAX_RARITY_POINTS = 7;

/** "Other" only says a skin has no known line, so it never counts as shared. */
export function ratedThemes(skin: Pick<SkinRecord, "themes">): string[] {
  return [...new Set(skin.themes)].filter((theme) => theme !== "Other");
}

/** How many of a comp's skins carry each theme. */
export function themeCounts(skins: readonly Pick<SkinRecord, "themes">[]): Map<string, number> {
  const counts = new Map<string, number>();
  for (const skin of skins)
    for (const theme of ratedThemes(skin)) counts.set(theme, (counts.get(theme) ?? 0) + 1);
  return counts;
}

/** A skin's synergy points: by the largest group of the comp that shares one of its themes. */
export function skinSynergyPoints(
  skin: Pick<SkinRecord, "themes">,
  counts: ReadonlyMap<string, number>,
): number {
  return synergyPoints(Math.max(1, ...ratedThemes(skin).map((theme) => counts.get(theme) ?? 0)));
}

export function synergyPoints(highestCount: number): number {
  if (highestCount >= 5) return 10;
  if (highestCount === 4) return 8.5;
  if (highestCount === 3) return 6.5;
  if (highestCount === 2) return 4;
  return 1.5;
}

/**
 * Rarity points of a skin as shown in the chosen form. A tiered skin starts a little below its
 * rarity and climbs to it (quest skins a little beyond) as the form advances.
 */
export function rarityPoints(
  skin: Pick<
    SkinRecord,
    "rarity" | "isLegacy" | "forms" | "questSkinProductType" | "num" | "displayName" | "championName"
  >,
  requestedForm: number | null,
): number {
  const weight = Object.hasOwn(RARITY_WEIGHTS, skin.rarity) ? RARITY_WEIGHTS[skin.rarity]! : 3;
  if (skin.forms.length < 2) {
    const legacyBonus = skin.isLegacy && !isBaseSkin(skin) ? 0.15 : 0;
    return Math.min(MAX_RARITY_POINTS, weight + legacyBonus);
  }
  const progress = (formIndex(skin, requestedForm) ?? 0) / (skin.forms.length - 1);
  const drop = skin.questSkinProductType === "kTieredSkin" ? 0.35 : 0.28;
  const bonus = skin.questSkinProductType === "kQuestSkin" ? 0.35 : 0;
  return Math.min(MAX_RARITY_POINTS, Math.max(0, weight - drop + progress * (drop + bonus)));
}

export function masteryPoints(level: number | null): number {
  if (level === null) return 0;
  if (level >= 7) return 3;
  if (level >= 6) return 2.5;
  if (level >= 5) return 2;
  if (level >= 3) return 1.25;
  if (level >= 1) return 0.5;
  return 0;
}

export function ratingTier(score: number): RatingTier {
  if (score >= 98) return "perfect";
  if (score >= 90) return "legendary";
  if (score >= 80) return "radiant";
  if (score >= 65) return "polished";
  return "spark";
}

/**
 * Nearest integer, halves up. The points are decimal steps summed in binary floating point, so
 * a comp worth exactly 31.5 can add up to 31.499999999999996; the total is first cut to six
 * decimals so that it still rounds up to 32.
 */
export function roundHalfUp(value: number): number {
  return Math.floor(Math.round(value * 1e6) / 1e6 + 0.5);
}

/** The Dravolin Rating of a full comp; null unless all five picks are catalog skins. */
export function dravolinRating(
  pairings: readonly RatingPairing[],
  catalog: Pick<Catalog, "skinById">,
): DravolinRating | null {
  if (pairings.length !== 5) return null;
  const ordered = [...pairings].sort((a, b) => a.positionIndex - b.positionIndex);
  const skins: SkinRecord[] = [];
  for (const pairing of ordered) {
    const skin = catalog.skinById.get(pairing.skinId);
    if (!skin) return null;
    skins.push(skin);
  }

  const counts = themeCounts(skins);

  let strongestTheme: string | null = null;
  let strongestThemeCount = 0;
  for (const [theme, count] of counts) {
    if (
      count > strongestThemeCount ||
      (count === strongestThemeCount && strongestTheme !== null && compareText(theme, strongestTheme) < 0)
    ) {
      strongestTheme = theme;
      strongestThemeCount = count;
    }
  }

  let synergy = 0;
  let rarity = 0;
  let mastery = 0;
  ordered.forEach((pairing, index) => {
    const skin = skins[index]!;
    synergy += skinSynergyPoints(skin, counts);
    rarity += rarityPoints(skin, pairing.skinFormIndex);
    mastery += masteryPoints(pairing.championMasteryLevel);
  });

  const score = Math.min(100, Math.max(0, roundHalfUp(synergy + rarity + mastery)));
  return {
    score,
    tier: ratingTier(score),
    synergyPoints: synergy,
    rarityPoints: rarity,
    masteryPoints: mastery,
    strongestTheme,
    strongestThemeCount,
  };
}
