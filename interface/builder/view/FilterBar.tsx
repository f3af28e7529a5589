import { useId, useState } from "react";
import { LANES, LANE_LABELS, type Lane } from "../../catalog/lanes";
import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import {
  selectBuilderWords,
  selectChips,
  selectFieldSuggestions,
  selectFiltersActive,
  selectResetAllDisabled,
} from "../builderSelectors";
import type { EntryField } from "../model/typedEntries";
import { CompActions } from "./CompActions";
import { MasteryControl } from "./MasteryControl";
import { RandomTools } from "./RandomTools";
import { RatingBadge } from "./RatingBadge";
import { SuggestField } from "./SuggestField";
import { useBuilderState } from "./useBuilder";

function Toggle({
  label,
  checked,
  title,
  onChange,
}: {
  label: string;
  checked: boolean;
  title?: string;
  onChange(on: boolean): void;
}) {
  return (
    <label className="toggle" title={title}>
      <input type="checkbox" checked={checked} onChange={(event) => onChange(event.currentTarget.checked)} />
      <span>{label}</span>
    </label>
  );
}

function EntryFieldControl({
  field,
  label,
  placeholder,
}: {
  field: EntryField;
  label: string;
  placeholder: string;
}) {
  const text = useAppStore((state) => {
    const filters = state.filters;
    return {
      champion: filters.championText,
      theme: filters.themeText,
      rarity: filters.rarityText,
      lore: filters.loreText,
      chroma: filters.chromaText,
    }[field];
  });
  const options = useAppStore((state) => selectFieldSuggestions(state, field));
  const actions = useBuilderState((state) => ({
    type: state.typeFilter,
    enter: state.enterFilter,
    choose: state.chooseFilter,
    focus: state.focusFilter,
  }));
  return (
    <SuggestField
      className="filter-field"
      label={label}
      placeholder={placeholder}
      value={text}
      suggestions={options.map((option) => ({ key: option.value, label: option.label }))}
      onType={(value) => actions.type(field, value)}
      onChoose={(suggestion) => actions.choose(field, suggestion.key)}
      onEnter={(value) => actions.enter(field, value)}
      onFocus={() => actions.focus(field)}
    />
  );
}

/** Toggles, filter fields, chips and the reset buttons above the slots or the picker. */
export function FilterBar() {
  const dictionary = useAppStore(selectDictionary);
  const words = useAppStore(selectBuilderWords);
  const { filters, toggles, laneFit, loreNoteOpen } = useBuilderState((state) => ({
    filters: state.filters,
    toggles: state.toggles,
    laneFit: state.preferences.laneFit,
    loreNoteOpen: state.loreNoteOpen,
  }));
  const chips = useAppStore(selectChips);
  const filtersActive = useAppStore(selectFiltersActive);
  const resetAllDisabled = useAppStore(selectResetAllDisabled);
  const catalogLoaded = useAppStore((state) => state.catalog !== null);
  const actions = useBuilderState((state) => ({
    setDravolinisticOnly: state.setDravolinisticOnly,
    setWithinReach: state.setWithinReach,
    setLaneFit: state.setLaneFit,
    setLockLanes: state.setLockLanes,
    setExplanationOpen: state.setExplanationOpen,
    setQuery: state.setQuery,
    setLane: state.setLane,
    setMastery: state.setMastery,
    setMasteryMode: state.setMasteryMode,
    toggleLoreNote: state.toggleLoreNote,
    removeChip: state.removeChip,
    resetFilters: state.resetFilters,
    resetAll: state.resetAll,
  }));
  const labels = dictionary.filters;
  const placeholders = dictionary.placeholders;
  // A short window folds the filter fields away (the stylesheet decides when) so the five slots
  // fit; this button brings them back.
  const [fieldsShown, setFieldsShown] = useState(false);
  const fieldsId = useId();

  return (
    <section className={`filter-bar${fieldsShown ? " filter-bar--fields-shown" : ""}`} aria-label="Filters">
      <div className="filter-row filter-row--toggles">
        <span className="toggle-with-help">
          <Toggle
            label={labels.dravolinisticOnly}
            checked={toggles.dravolinisticOnly}
            onChange={actions.setDravolinisticOnly}
          />
          <button
            type="button"
            className="help-button"
            aria-label="Explain Dravolinistic Only"
            onClick={() => actions.setExplanationOpen(true)}
          >
            ?
          </button>
        </span>
        {toggles.dravolinisticOnly && (
          <>
            <Toggle
              label={labels.withinReach}
              checked={toggles.withinReach}
              onChange={actions.setWithinReach}
            />
            <Toggle
              label={labels.laneFit}
              checked={laneFit}
              title="Require Random to choose champions that fit each active lane."
              onChange={actions.setLaneFit}
            />
            <Toggle
              label={labels.lockLanes}
              checked={toggles.lockLanes}
              title="Keep each player in their current lane when randomizing."
              onChange={actions.setLockLanes}
            />
            <RandomTools />
          </>
        )}
        <RatingBadge />
        <div className="filter-actions">
          <button
            type="button"
            className="button filter-fold"
            aria-expanded={fieldsShown}
            aria-controls={fieldsId}
            onClick={() => setFieldsShown(!fieldsShown)}
          >
            {labels.showFilters}
            <span className="filter-fold-mark" aria-hidden="true" />
          </button>
          <CompActions />
          <button
            type="button"
            className="button"
            disabled={!filtersActive}
            title={filtersActive ? undefined : "No active filters"}
            onClick={actions.resetFilters}
          >
            Reset Filters
          </button>
          <button type="button" className="button" disabled={resetAllDisabled} onClick={actions.resetAll}>
            Reset All
          </button>
        </div>
      </div>

      <div id={fieldsId} className="filter-row filter-row--fields" aria-disabled={!catalogLoaded}>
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
        <EntryFieldControl field="champion" label={words.champion} placeholder={placeholders.typeOrSelect} />
        <EntryFieldControl field="theme" label={labels.skinLine} placeholder={placeholders.addSkinLine} />
        <EntryFieldControl field="rarity" label={labels.skinRarity} placeholder={placeholders.typeOrSelect} />
        <EntryFieldControl field="chroma" label={words.chroma} placeholder={placeholders.addChroma} />
        <div className="filter-field filter-field--lore">
          <EntryFieldControl field="lore" label={labels.lore} placeholder={placeholders.addLoreTag} />
          <button
            type="button"
            className="help-button help-button--field"
            aria-label="Explain Lore filter"
            title="Location/Species/Faction"
            aria-expanded={loreNoteOpen}
            onClick={actions.toggleLoreNote}
          >
            ?
          </button>
          {loreNoteOpen && <p className="field-note">Location/Species/Faction</p>}
        </div>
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

      {chips.length > 0 && (
        <ul className="chip-list" aria-label="Active filters">
          {chips.map((chip) => (
            <li key={chip.key}>
              <button type="button" className="chip" onClick={() => actions.removeChip(chip.removal)}>
                <span>{chip.label}</span>
                <span className="chip-x" aria-hidden="true">
                  x
                </span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
