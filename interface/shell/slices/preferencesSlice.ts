import { DEFAULT_LANGUAGE, isLanguage } from "../i18n";
import type { PreferenceName, Preferences } from "../persistence/preferences";
import type { ShellSlice } from "../shellState";
import { DEFAULT_ACCENT_THEME, isAccentTheme } from "../theme/accentThemes";
import { toggledColorMode } from "../theme/colorMode";

/** The user's preferences; the store writes each one to storage whenever it changes. */
export interface PreferencesSlice {
  readonly preferences: Preferences;
  setPreference<P extends PreferenceName>(name: P, value: Preferences[P]): void;
  /** Dark ↔ light; from a stored mode that is neither, dark. */
  toggleColorMode(): void;
  /** Replaces a stored accent theme or language that this version does not know. */
  replaceUnknownPreferences(): void;
}

export const createPreferencesSlice =
  (stored: Preferences): ShellSlice<PreferencesSlice> =>
  (set, get) => {
    const setPreference = <P extends PreferenceName>(name: P, value: Preferences[P]) => {
      const preferences = get().preferences;
      if (preferences[name] === value) return;
      set({ preferences: { ...preferences, [name]: value } });
    };
    return {
      preferences: stored,
      setPreference,
      toggleColorMode: () => setPreference("colorMode", toggledColorMode(get().preferences.colorMode)),
      replaceUnknownPreferences: () => {
        const { accentTheme, language } = get().preferences;
        if (!isAccentTheme(accentTheme)) setPreference("accentTheme", DEFAULT_ACCENT_THEME);
        if (!isLanguage(language)) setPreference("language", DEFAULT_LANGUAGE);
      },
    };
  };
