import { compareText } from "./compareText";

/** A skin that is not a base skin and belongs to no theme is grouped under this name. */
export const OTHER_THEME = "Other";

// The base "skin line" of the game; grouping by it would put every base skin in one line.
const CLASSIC = "classic";

interface ThemeRule {
  theme: string;
  skinLineIds: readonly number[];
  /** Matched at the start of an official skin-line name, ignoring case. */
  namePatterns: readonly RegExp[];
}

// Skin lines that the game splits into several official lines but players treat as one.
const THEME_TABLE: readonly ThemeRule[] = [
  { theme: "Arcane", skinLineIds: [152], namePatterns: [/^arcane\b/i] },
  { theme: "Arcade", skinLineIds: [10, 11], namePatterns: [/^arcade\b/i, /^battle boss/i] },
  { theme: "Blood Moon", skinLineIds: [12, 160], namePatterns: [/^blood moon\b/i] },
  { theme: "K/DA", skinLineIds: [91], namePatterns: [/^k\/da\b/i] },
  { theme: "Lunar Revel", skinLineIds: [53, 54, 55], namePatterns: [/^lunar revel\b/i] },
  { theme: "PROJECT", skinLineIds: [18, 148], namePatterns: [/^project\b/i] },
  { theme: "Star Guardian", skinLineIds: [19, 20, 119, 161], namePatterns: [/^star guardian\b/i] },
  {
    theme: "World Champions",
    skinLineIds: [1, 2, 3, 4, 5, 6, 75, 107, 109, 130, 145, 158, 176, 184, 194, 207, 220],
    namePatterns: [],
  },
];

/** Event themes found anywhere in a skin-line name, on top of the line's own theme. */
const SEASONAL_TABLE: readonly { theme: string; pattern: RegExp }[] = [
  {
    theme: "Halloween",
    pattern:
      /bewitch|fright night|fright|trick-or-treat|trick or treat|zombie|death sworn|ravenborn|nosferatu|spectral|underworld|haunting|revenant/i,
  },
  {
    theme: "Winter / Christmas",
    pattern:
      /snowdown|snow day|winter wonder|winterblessed|santa|nutcracko|re-gifted|poro rider|sugar rush|toy box|silent night|bad santa/i,
  },
];

const THEMES_BY_SKIN_LINE_ID: ReadonlyMap<number, readonly string[]> = (() => {
  const map = new Map<number, string[]>();
  for (const rule of THEME_TABLE) {
    for (const id of rule.skinLineIds) map.set(id, [...(map.get(id) ?? []), rule.theme]);
  }
  return map;
})();

function themeOfName(name: string): string {
  const rule = THEME_TABLE.find((row) => row.namePatterns.some((pattern) => pattern.test(name)));
  return rule ? rule.theme : name;
}

export interface ThemeInput {
  skinLineIds: readonly number[];
  /** The skin's (localized) skin-line names. */
  officialNames: readonly string[];
  /** The skins file's base flag. */
  isBase: boolean;
}

/** The themes a skin is matched by, sorted. */
export function themesOf({ skinLineIds, officialNames, isBase }: ThemeInput): string[] {
  const themes = new Set<string>();
  for (const id of skinLineIds) {
    for (const theme of THEMES_BY_SKIN_LINE_ID.get(id) ?? []) themes.add(theme);
  }
  for (const official of officialNames) {
    const name = official.trim();
    if (name === "" || name.toLowerCase() === CLASSIC) continue;
    themes.add(themeOfName(name));
    for (const { theme, pattern } of SEASONAL_TABLE) if (pattern.test(name)) themes.add(theme);
  }
  if (!isBase && themes.size === 0) themes.add(OTHER_THEME);
  return [...themes].filter((theme) => theme.toLowerCase() !== CLASSIC).sort(compareText);
}
