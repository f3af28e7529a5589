import { LANES, LANE_LABELS, type Lane } from "../../catalog/lanes";
import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { selectBuilderWords } from "../builderSelectors";
import { FilterEntryField } from "./FilterEntryField";
import { LoreFilterField } from "./LoreFilterField";
import { MasteryControl } from "./MasteryControl";
import { useBuilderState } from "./useBuilder";

/** The row of filter fields: search, the typed entries, role and mastery. */
export function FilterFields({ id }: { id: string }) {
  const dictionary = useAppStore(selectDictionary);
  const words = useAppStore(selectBuilderWords);
  const filters = useAppStore((state) => state.filters);
  const catalogLoaded = useAppStore((state) => state.catalog !== null);
  const actions = useBuilderState((state) => ({
    setQuery: state.setQuery,
    setLane: state.setLane,
    setMastery: state.setMastery,
    setMasteryMode: state.setMasteryMode,
  }));
  const labels = dictionary.filters;
  const placeholders = dictionary.placeholders;
  return (
    <div id={id} className="filter-row filter-row--fields" aria-disabled={!catalogLoaded}>
      <div className="filter-field">
        <label className="field-label" htmlFor="filter-search">
          {words.search}
        </label>
        <input
          id="filter-search"
          className="field-input"
          type="search"
          placeholder={placeholders.searchSkins}
          value={filters.query}
          onChange={(event) => actions.setQuery(event.currentTarget.value)}
        />
      </div>
      <FilterEntryField field="champion" label={words.champion} placeholder={placeholders.typeOrSelect} />
      <FilterEntryField field="theme" label={labels.skinLine} placeholder={placeholders.addSkinLine} />
      <FilterEntryField field="rarity" label={labels.skinRarity} placeholder={placeholders.typeOrSelect} />
      <FilterEntryField field="chroma" label={words.chroma} placeholder={placeholders.addChroma} />
      <LoreFilterField />
      <div className="filter-field">
        <label className="field-label" htmlFor="filter-role">
          {labels.role}
        </label>
        <select
          id="filter-role"
          className="field-input"
          value={filters.lane}
          onChange={(event) => actions.setLane(event.currentTarget.value as Lane | "")}
        >
          <option value="">{labels.anyLane}</option>
          {LANES.map((lane) => (
            <option key={lane} value={lane}>
              {LANE_LABELS[lane]}
            </option>
          ))}
        </select>
      </div>
      <div className="filter-field">
        <span className="field-label">{catalogLoaded ? words.mastery : labels.masteryLevel}</span>
        <MasteryControl
          value={filters.mastery}
          mode={filters.masteryMode}
          placeholder={words.mastery}
          ariaLabel={catalogLoaded ? words.mastery : labels.masteryLevel}
          marked={filters.mastery !== ""}
          onText={actions.setMastery}
          onMode={actions.setMasteryMode}
        />
      </div>
    </div>
  );
}
