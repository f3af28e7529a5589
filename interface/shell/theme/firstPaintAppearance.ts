import { STORAGE_KEYS } from "../persistence/keys";

/** The storage keys the first-paint script reads. */
export interface FirstPaintKeys {
  readonly colorMode: string;
  readonly accentTheme: string;
}

/**
 * Puts the stored colour mode and accent theme on the document before anything is painted, so
 * a light-mode user never sees the dark page first. It runs as an inline script in the page's
 * head, before the interface's own script has even loaded, so it stands alone: it uses nothing
 * but its arguments and the language's built-ins. An unknown mode draws dark and an unknown
 * theme matches no style rule, so both look like the defaults until start-up settles them.
 */
export function applyStoredAppearance(
  root: HTMLElement,
  storage: Pick<Storage, "getItem">,
  keys: FirstPaintKeys,
): void {
  const read = (key: string): unknown => {
    try {
      const text = storage.getItem(key);
      return text ? (JSON.parse(text) as unknown) : undefined;
    } catch {
      return undefined;
    }
  };
  const mode = read(keys.colorMode);
  if (typeof mode === "string") {
    root.setAttribute("data-theme", mode);
    root.style.colorScheme = mode === "light" ? "light" : "dark";
  }
  const accent = read(keys.accentTheme);
  if (typeof accent === "string" && accent !== "default") root.setAttribute("data-accent-theme", accent);
}

/** The inline script the build puts into the page's head. Storage that cannot be reached changes nothing. */
export function firstPaintScript(): string {
  const keys: FirstPaintKeys = { colorMode: STORAGE_KEYS.colorMode, accentTheme: STORAGE_KEYS.accentTheme };
  return `try{(${applyStoredAppearance.toString()})(document.documentElement,localStorage,${JSON.stringify(keys)})}catch(e){}`;
}
