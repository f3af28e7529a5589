import { DEFAULT_LANGUAGE, firstLanguage, systemLanguages } from "../i18n";
import { DEFAULT_ACCENT_THEME } from "../theme/accentThemes";
import { DEFAULT_COLOR_MODE } from "../theme/colorMode";
import { STORAGE_KEYS } from "./keys";
import { readStored, writeStored } from "./storage";

export type RandomMode = "skin" | "lore" | "chroma";

/** The user's preferences; each lives under its own storage key. */
export interface Preferences {
  readonly laneFit: boolean;
  readonly randomMode: RandomMode;
  readonly dravolinRatingEnabled: boolean;
  readonly hideLegacyFromRandom: boolean;
  readonly showMastery: boolean;
  /** Kept as stored: an unknown mode draws dark and the toggle then stores "dark". */
  readonly colorMode: string;
  /** As stored until start-up replaces an unknown theme by "default". */
  readonly accentTheme: string;
  /** As stored until start-up replaces an unknown language by "en_US". */
  readonly language: string;
  readonly autoSyncOnClientDiscovery: boolean;
}

export type PreferenceName = keyof Preferences;

export const PREFERENCE_KEYS: { readonly [P in PreferenceName]: string } = {
  laneFit: STORAGE_KEYS.laneFit,
  randomMode: STORAGE_KEYS.randomMode,
  dravolinRatingEnabled: STORAGE_KEYS.dravolinRatingEnabled,
  hideLegacyFromRandom: STORAGE_KEYS.hideLegacyFromRandom,
  showMastery: STORAGE_KEYS.showMastery,
  colorMode: STORAGE_KEYS.colorMode,
  accentTheme: STORAGE_KEYS.accentTheme,
  language: STORAGE_KEYS.appLanguage,
  autoSyncOnClientDiscovery: STORAGE_KEYS.autoSyncOnClientDiscovery,
};

export const PREFERENCE_NAMES = Object.keys(PREFERENCE_KEYS) as PreferenceName[];

/** Defaults; the language's default depends on the system and is filled in when read. */
export function defaultPreferences(systemPreferred: readonly string[] = systemLanguages()): Preferences {
  return {
    laneFit: true,
    randomMode: "skin",
    dravolinRatingEnabled: true,
    hideLegacyFromRandom: true,
    showMastery: true,
    colorMode: DEFAULT_COLOR_MODE,
    accentTheme: DEFAULT_ACCENT_THEME,
    language: firstLanguage(systemPreferred),
    autoSyncOnClientDiscovery: false,
  };
}

const isBoolean = (value: unknown): value is boolean => typeof value === "boolean";
const isText = (value: unknown): value is string => typeof value === "string";
const isRandomMode = (value: unknown): value is RandomMode =>
  value === "skin" || value === "lore" || value === "chroma";

/**
 * What a stored value must look like to be used. A value of another JSON type would break the
 * views that read it, so it counts as absent; the write-back after start-up then stores the
 * default in its place.
 */
const ACCEPTS: { readonly [P in PreferenceName]: (value: unknown) => value is Preferences[P] } = {
  laneFit: isBoolean,
  randomMode: isRandomMode,
  dravolinRatingEnabled: isBoolean,
  hideLegacyFromRandom: isBoolean,
  showMastery: isBoolean,
  colorMode: isText,
  accentTheme: isText,
  language: isText,
  autoSyncOnClientDiscovery: isBoolean,
};

/**
 * What replaces a stored value of the wrong JSON type, where that differs from the default.
 * A stored language that is not one of ours becomes English, like any unknown language; only a
 * language never chosen (or unreadable) follows the system.
 */
const WRONG_TYPE_REPLACEMENT: { readonly [P in PreferenceName]?: Preferences[P] } = {
  language: DEFAULT_LANGUAGE,
};

const ABSENT = Symbol("absent");

function readPreference<P extends PreferenceName>(name: P, fallback: Preferences[P]): Preferences[P] {
  const value = readStored(PREFERENCE_KEYS[name], ABSENT);
  if (value === ABSENT) return fallback;
  if (ACCEPTS[name](value)) return value;
  return WRONG_TYPE_REPLACEMENT[name] ?? fallback;
}

/** Every preference as stored, each with its default where there is none. */
export function readPreferences(systemPreferred?: readonly string[]): Preferences {
  const defaults = defaultPreferences(systemPreferred);
  const read = <P extends PreferenceName>(name: P) => readPreference(name, defaults[name]);
  return {
    laneFit: read("laneFit"),
    randomMode: read("randomMode"),
    dravolinRatingEnabled: read("dravolinRatingEnabled"),
    hideLegacyFromRandom: read("hideLegacyFromRandom"),
    showMastery: read("showMastery"),
    colorMode: read("colorMode"),
    accentTheme: read("accentTheme"),
    language: read("language"),
    autoSyncOnClientDiscovery: read("autoSyncOnClientDiscovery"),
  };
}

export function writePreference<P extends PreferenceName>(name: P, value: Preferences[P]): boolean {
  return writeStored(PREFERENCE_KEYS[name], value);
}

/** Writes every preference, so that after a launch each key exists with its value. */
export function writePreferences(preferences: Preferences): void {
  for (const name of PREFERENCE_NAMES) writePreference(name, preferences[name]);
}

/** The names of the preferences that differ between two records. */
export function changedPreferences(next: Preferences, previous: Preferences): PreferenceName[] {
  return PREFERENCE_NAMES.filter((name) => next[name] !== previous[name]);
}
