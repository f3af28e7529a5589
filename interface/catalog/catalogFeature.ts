import type { Feature } from "../app/feature";
import { createCatalogSlice } from "./catalogSlice";
import { loadCatalogOnLaunch } from "./loadCatalogOnLaunch";
import { CatalogErrorBanner } from "./view/CatalogErrorBanner";

/** The skin catalog: loaded at start and on every change of language, with its failure shown above every tab. */
export const catalogFeature: Feature = {
  name: "catalog",
  slice: () => createCatalogSlice(),
  // The catalog's downloads start first; the update check follows them.
  launch: [{ name: "catalog-load", before: ["update-check"], start: loadCatalogOnLaunch }],
  banners: [CatalogErrorBanner],
};
