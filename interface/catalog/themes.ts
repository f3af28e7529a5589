import { compareText, sortShort } from "./compareText";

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

const NO_THEMES: readonly string[] = [];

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

/** The themes one official skin-line name gives: none for the base line, else its own and any event's. */
function themesOfSkinLineName(official: string): string[] {
  const name = official.trim();
  if (name === "" || name.toLowerCase() === CLASSIC) return [];
  const themes = [themeOfName(name)];
  for (const { theme, pattern } of SEASONAL_TABLE) {
    if (pattern.test(name) && !themes.includes(theme)) themes.push(theme);
  }
  return themes;
}

/**
 * `themesOfSkinLineName` that works each name out once. A catalog has a few hundred skin lines
 * shared by a few thousand skins, so the pattern tests would otherwise run for each skin again.
 */
export function rememberingThemesOfSkinLineName(): (official: string) => readonly string[] {
  const known = new Map<string, readonly string[]>();
  return (official) => {
    let themes = known.get(official);
    if (themes === undefined) known.set(official, (themes = themesOfSkinLineName(official)));
    return themes;
  };
}

export interface ThemeInput {
  skinLineIds: readonly number[];
  /** The skin's (localized) skin-line names. */
  officialNames: readonly string[];
  /** The skins file's base flag. */
  isBase: boolean;
}

/** The themes a skin is matched by, sorted. */
export function themesOf(
  { skinLineIds, officialNames, isBase }: ThemeInput,
  themesOfName: (official: string) => readonly string[] = themesOfSkinLineName,
): string[] {
  // A list rather than a set: a skin has a handful of themes at most, and this runs for every skin.
  const themes: string[] = [];
  for (const id of skinLineIds) {
    for (const theme of THEMES_BY_SKIN_LINE_ID.get(id) ?? NO_THEMES) {
      if (!themes.includes(theme)) themes.push(theme);
    }
  }
  for (const official of officialNames) {
    for (const theme of themesOfName(official)) {
      if (!themes.includes(theme)) themes.push(theme);
    }
  }
  if (!isBase && themes.length === 0) themes.push(OTHER_THEME);
  return sortShort(themes, compareText);
}
