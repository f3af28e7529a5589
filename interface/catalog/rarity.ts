/** Rarity codes from lowest to highest, as the rarity filter offers them. */
export const RARITY_ORDER = [
  "kNoRarity",
  "kRare",
  "kEpic",
  "kLegendary",
  "kMythic",
  "kUltimate",
  "kExalted",
  "kTranscendent",
] as const;

const LABELS: Readonly<Record<string, string>> = {
  kNoRarity: "No Rarity",
  kRare: "Rare",
  kEpic: "Epic",
  kLegendary: "Legendary",
  kMythic: "Mythic",
  kUltimate: "Ultimate",
  kExalted: "Exalted",
  kTranscendent: "Transcendent",
};

/**
 * The text shown for a rarity code. Codes the game adds later still read sensibly:
 * "kSuperRare" becomes "Super Rare".
 */
export function rarityLabel(code: string | null | undefined): string {
  if (!code) return "No Rarity";
  const known = Object.hasOwn(LABELS, code) ? LABELS[code] : undefined;
  if (known) return known;
  return code.replace(/^k/, "").replace(/([a-z])([A-Z])/g, "$1 $2");
}
