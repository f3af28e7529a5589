import { loreChampions, type LoreIndex, type StoreList } from "../../catalog/enrichment";
import type { ModelFilters, ModelSlot } from "./compModelTypes";
import type { VerdictContext } from "./verdict";

/** The verdict's view of the filter bar for one slot. */
export function verdictContextFor(
  filters: ModelFilters,
  slot: Pick<ModelSlot, "masteryOverride">,
  loreIndex: LoreIndex | null,
  storeList: StoreList,
): VerdictContext {
  const slotHasMasteryFilter = (slot.masteryOverride ?? filters.mastery) !== "";
  const loreActive = loreChampions(loreIndex, filters.selectedLoreTags) !== null;
  const narrowedOnly =
    (loreActive || filters.selectedRarities.length > 0) &&
    filters.selectedThemes.length === 0 &&
    filters.selectedChromas.length === 0 &&
    !slotHasMasteryFilter;
  return {
    selectedThemes: filters.selectedThemes,
    selectedChromas: filters.selectedChromas,
    slotHasMasteryFilter,
    narrowedOnly,
    storeList,
  };
}
