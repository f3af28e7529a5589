/*
 * How typed text is compared with champion, skin line, chroma, rarity and lore names: players
 * type "kaisa" for Kai'Sa, "nunu" for Nunu & Willump and "kda" for K/DA, so case, accents and
 * punctuation never decide a match.
 */

/** A name reduced to what matching looks at: lower case, no accents, no punctuation, single spaces. */
export function nameKey(text: string): string {
  return text
    .normalize("NFD")
    .replace(/\p{M}/gu, "")
    .toLowerCase()
    .replace(/[^\p{L}\p{N}\s]/gu, "")
    .replace(/\s+/g, " ")
    .trim();
}

/** Whether `name` holds the typed text (already reduced by nameKey); an empty key holds nothing. */
export function nameContains(name: string, typedKey: string): boolean {
  return typedKey !== "" && nameKey(name).includes(typedKey);
}
