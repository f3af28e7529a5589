import { selectAccentTheme } from "../selectors";
import { applyAccentTheme, applyColorMode, applyLanguageTag } from "../theme/applyAppearance";
import type { LaunchContext } from "./launch";

/** Puts colour mode, accent theme and language on the document now and whenever they change. */
export function followAppearance({ store, root }: LaunchContext): () => void {
  const state = store.getState();
  applyColorMode(root, state.preferences.colorMode);
  applyAccentTheme(root, selectAccentTheme(state));
  applyLanguageTag(root, state.preferences.language);
  return store.subscribe((next, previous) => {
    if (next.preferences.colorMode !== previous.preferences.colorMode) {
      applyColorMode(root, next.preferences.colorMode);
    }
    if (next.preferences.accentTheme !== previous.preferences.accentTheme) {
      applyAccentTheme(root, selectAccentTheme(next));
    }
    if (next.preferences.language !== previous.preferences.language) {
      applyLanguageTag(root, next.preferences.language);
    }
  });
}
