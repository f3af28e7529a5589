import type { LaunchStep } from "../shell/startup/launch";

/**
 * Loads the catalog in the interface language at start, and again whenever the language
 * changes. Switching back to a language loaded earlier is instant: the loader keeps every
 * catalog of the run.
 */
export const loadCatalogOnLaunch: LaunchStep = ({ store }) => {
  let language = store.getState().preferences.language;
  store.getState().loadCatalogFor(language);
  return store.subscribe((state) => {
    if (state.preferences.language === language) return;
    language = state.preferences.language;
    state.loadCatalogFor(language);
  });
};
