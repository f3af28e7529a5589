import type { LaunchStart } from "../app/appState";

/**
 * Loads the catalog in the interface language at start, again whenever the language changes,
 * and again when the user asks to retry a failed load. Switching back to a language loaded
 * earlier is instant: the loader keeps every catalog of the run.
 */
export const loadCatalogOnLaunch: LaunchStart = ({ store, isCurrent }) => {
  let { language } = store.getState().preferences;
  let retries = store.getState().catalogRetries;
  store.getState().loadCatalogFor(language, isCurrent);
  return store.subscribe((state) => {
    if (state.preferences.language === language && state.catalogRetries === retries) return;
    language = state.preferences.language;
    retries = state.catalogRetries;
    state.loadCatalogFor(language, isCurrent);
  });
};
