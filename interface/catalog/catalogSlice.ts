import { errorText } from "../shell/host";
import {
  allCurrent,
  always,
  applyIfCurrent,
  createLatestAnswer,
  type IsCurrent,
} from "../shell/latestAnswer";
import type { Catalog } from "./catalogTypes";
import { loadCatalog, type CatalogLoader } from "./loadCatalog";

/** The catalog the interface shows, and what went wrong loading it. */
export interface CatalogSlice {
  /** The last catalog received; null until the first load succeeds. */
  readonly catalog: Catalog | null;
  /** The message of the last failed load, shown in the banner; "" when there is none. */
  readonly catalogError: string;
  /** Counts the user's requests to try a failed load again; the launch reloads on each. */
  readonly catalogRetries: number;
  /**
   * Loads the catalog for a language. The catalog on screen stays until the new one arrives;
   * only the latest request's answer is applied, so a slow load for a language the user has
   * already left never replaces the one they chose afterwards. `launchIsCurrent` drops the
   * answer too once the launch that asked has ended.
   */
  loadCatalogFor(language: string, launchIsCurrent?: IsCurrent): void;
  /** Asks for the failed load to be tried again (the banner's "Retry"). */
  retryCatalog(): void;
}

type SetCatalog = (patch: Partial<CatalogSlice>) => void;
type GetCatalog = () => CatalogSlice;

/** The catalog slice, loading through `loader` (the run's shared loader unless a test gives one). */
export function createCatalogSlice(loader: CatalogLoader = loadCatalog) {
  return (set: SetCatalog, get: GetCatalog, _api?: unknown): CatalogSlice => {
    const latest = createLatestAnswer();
    return {
      catalog: null,
      catalogError: "",
      catalogRetries: 0,
      loadCatalogFor: (language, launchIsCurrent = always) => {
        const isCurrent = allCurrent(latest.begin(), launchIsCurrent);
        set({ catalogError: "" });
        applyIfCurrent(
          loader(language),
          isCurrent,
          (catalog) => set({ catalog }),
          (error) => set({ catalogError: errorText(error) }),
        );
      },
      retryCatalog: () => set({ catalogRetries: get().catalogRetries + 1 }),
    };
  };
}
