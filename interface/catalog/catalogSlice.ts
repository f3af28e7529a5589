import { errorText } from "../shell/host";
import type { Catalog } from "./catalogTypes";
import { loadCatalog, type CatalogLoader } from "./loadCatalog";

/** The catalog the interface shows, and what went wrong loading it. */
export interface CatalogSlice {
  /** The last catalog received; null until the first load succeeds. */
  readonly catalog: Catalog | null;
  /** The message of the last failed load, shown in the banner; "" when there is none. */
  readonly catalogError: string;
  /**
   * Loads the catalog for a language. The catalog on screen stays until the new one arrives;
   * only the latest request's answer is applied, so a slow load for a language the user has
   * already left never replaces the one they chose afterwards.
   */
  loadCatalogFor(language: string): void;
}

type SetCatalog = (patch: Partial<CatalogSlice>) => void;

/** The catalog slice, loading through `loader` (the run's shared loader unless a test gives one). */
export function createCatalogSlice(loader: CatalogLoader = loadCatalog) {
  return (set: SetCatalog, _get?: unknown, _api?: unknown): CatalogSlice => {
    let latestRequest = 0;
    return {
      catalog: null,
      catalogError: "",
      loadCatalogFor: (language) => {
        latestRequest += 1;
        const request = latestRequest;
        set({ catalogError: "" });
        loader(language).then(
          (catalog) => {
            if (request === latestRequest) set({ catalog });
          },
          (error: unknown) => {
            if (request === latestRequest) set({ catalogError: errorText(error) });
          },
        );
      },
    };
  };
}
