import type { Catalog } from "../../catalog/catalogTypes";
import type { LoreIndex } from "../../catalog/enrichment";
import type { ModelFilters } from "./compModelTypes";
import type { RandomFilterPatch, RandomMode, RandomTarget } from "./randomTypes";

/** Reads a stored random mode; anything unknown is the skin-line mode. */
export function readRandomMode(value: unknown): RandomMode {
  return value === "lore" || value === "chroma" ? value : "skin";
}

/**
 * What Random may draw in a mode, in catalog (or lore index) order. "Other" is no shared line.
 * "Legacy" groups skins that are no longer sold rather than a look, so while the setting hides
 * it, it is drawn only when the user chose it in the Skin Line filter.
 */
export function randomTargets(
  mode: RandomMode,
  catalog: Pick<Catalog, "themes" | "chromas">,
  loreIndex: LoreIndex | null,
  filters: Pick<ModelFilters, "selectedThemes">,
  hideLegacyFromRandom: boolean,
): RandomTarget[] {
  if (mode === "chroma") return catalog.chromas.map((chroma) => ({ mode, id: chroma, label: chroma }));
  if (mode === "lore") {
    return (loreIndex?.tags ?? []).map((tag) => ({
      mode,
      id: tag.id,
      label: tag.label,
      championIds: loreIndex?.championIdsByTag.get(tag.id) ?? tag.championIds,
    }));
  }
  return catalog.themes
    .filter((theme) => theme !== "Other")
    .filter(
      (theme) =>
        !hideLegacyFromRandom || theme.toLowerCase() !== "legacy" || filters.selectedThemes.includes(theme),
    )
    .map((theme) => ({ mode, id: theme, label: theme }));
}

/** Whether a target is already chosen in the filter that matches its mode. */
export function isActiveTarget(target: RandomTarget, filters: ModelFilters): boolean {
  return modeSelection(target.mode, filters).includes(target.id);
}

/** The entries chosen in the filter that matches a mode. */
export function modeSelection(mode: RandomMode, filters: ModelFilters): readonly string[] {
  if (mode === "chroma") return filters.selectedChromas;
  if (mode === "lore") return filters.selectedLoreTags;
  return filters.selectedThemes;
}

/** The mode's filter set to the drawn target alone, its typed text cleared. */
export function filterPatchFor(target: RandomTarget): RandomFilterPatch {
  if (target.mode === "chroma") return { selectedChromas: [target.id], chromaText: "" };
  if (target.mode === "lore") return { selectedLoreTags: [target.id], loreText: "" };
  return { selectedThemes: [target.id], themeText: "" };
}
