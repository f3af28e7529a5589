import { DEFAULT_LANGUAGE, isLanguage, languageTag } from "../i18n";
import type { AccentTheme } from "./accentThemes";
import { isLightMode } from "./colorMode";

/*
 * The colour mode, accent theme and language live on the document element, where the style
 * sheet's token blocks and the browser's own text handling pick them up.
 */

export function applyColorMode(root: HTMLElement, mode: string): void {
  root.setAttribute("data-theme", mode);
  root.style.colorScheme = isLightMode(mode) ? "light" : "dark";
}

export function applyAccentTheme(root: HTMLElement, theme: AccentTheme): void {
  if (theme === "default") root.removeAttribute("data-accent-theme");
  else root.setAttribute("data-accent-theme", theme);
}

export function applyLanguageTag(root: HTMLElement, language: string): void {
  root.lang = languageTag(isLanguage(language) ? language : DEFAULT_LANGUAGE);
}
