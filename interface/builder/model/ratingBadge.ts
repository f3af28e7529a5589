import { roundHalfUp, type DravolinRating } from "./rating";

function oneDecimal(value: number): string {
  return (roundHalfUp(value * 10) / 10).toFixed(1);
}

/** The badge's text: the score, or "--" while the comp is not full. */
export function ratingBadgeText(rating: DravolinRating | null): string {
  return `Dravolin Rating: ${rating ? rating.score : "--"}`;
}

/** The badge's tooltip: how the score is made up, or what is still missing. */
export function ratingBadgeTooltip(rating: DravolinRating | null, pairingCount: number): string {
  if (rating) {
    return (
      `${rating.strongestTheme ?? "No shared theme"} - Synergy: ${oneDecimal(rating.synergyPoints)}, ` +
      `Rarity: ${oneDecimal(rating.rarityPoints)}, Mastery: ${oneDecimal(rating.masteryPoints)}`
    );
  }
  if (pairingCount === 0) return "Select five skins to calculate a Dravolin Rating.";
  return `Select all five skins to calculate a Dravolin Rating. ${pairingCount}/5 selected.`;
}
