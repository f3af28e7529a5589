import { errorText } from "../shell/host";
import { LANGUAGES } from "../shell/i18n";
import {
  allCurrent,
  always,
  applyIfCurrent,
  createLatestAnswer,
  type IsCurrent,
} from "../shell/latestAnswer";
import { writeTextToClipboard } from "../shell/platform/clipboard";
import type { Catalog } from "./catalogTypes";
import { CatalogFetchError } from "./fetchSource";
import { loadCatalog, type CatalogLoader } from "./loadCatalog";

/** The catalog the interface shows, and what went wrong loading it. */
export interface CatalogSlice {
  /** The last catalog received; null until the first load succeeds. */
  readonly catalog: Catalog | null;
  /** The full text of the last failed load (which file, what answer); "" when there is none. */
  readonly catalogError: string;
  /** What the banner tells the player about that failure; "" when there is none. */
  readonly catalogErrorSentence: string;
  /** A quiet note about the catalog in use (English texts standing in); "" when there is none. */
  readonly catalogNote: string;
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
  /** Puts the failure's full text on the clipboard, for a report. */
  copyCatalogError(): Promise<void>;
}

type SetCatalog = (patch: Partial<CatalogSlice>) => void;
/** The catalog's own fields, and the shell's toast to say how a copy went. */
type GetCatalog = () => CatalogSlice & { showToast(kind: "success" | "error", message: string): void };

const GENERIC_SENTENCE = "The skin catalog could not be loaded. Press Retry in a moment.";

function languageName(language: string): string {
  return LANGUAGES.find((entry) => entry.value === language)?.label ?? language;
}

/** The note for a catalog whose champion texts are the English ones. */
export function englishTextsNote(catalog: Catalog): string {
  if (!catalog.englishChampionTexts) return "";
  return `Champion names and texts are not available in ${languageName(catalog.language)} yet; they are shown in English.`;
}

/** The catalog slice, loading through `loader` (the run's shared loader unless a test gives one). */
export function createCatalogSlice(loader: CatalogLoader = loadCatalog) {
  return (set: SetCatalog, get: GetCatalog, _api?: unknown): CatalogSlice => {
    const latest = createLatestAnswer();
    return {
      catalog: null,
      catalogError: "",
      catalogErrorSentence: "",
      catalogNote: "",
      catalogRetries: 0,
      loadCatalogFor: (language, launchIsCurrent = always) => {
        const isCurrent = allCurrent(latest.begin(), launchIsCurrent);
        set({ catalogError: "", catalogErrorSentence: "" });
        applyIfCurrent(
          loader(language),
          isCurrent,
          (catalog) => set({ catalog, catalogNote: englishTextsNote(catalog) }),
          (error) =>
            set({
              catalogError: errorText(error),
              catalogErrorSentence: error instanceof CatalogFetchError ? error.sentence : GENERIC_SENTENCE,
            }),
        );
      },
      retryCatalog: () => set({ catalogRetries: get().catalogRetries + 1 }),
      copyCatalogError: async () => {
        const text = get().catalogError;
        if (text === "") return;
        const copied = await writeTextToClipboard(text);
        if (copied.ok) get().showToast("success", "Catalog error copied");
        else get().showToast("error", copied.message !== "" ? copied.message : "Copy failed");
      },
    };
  };
}
