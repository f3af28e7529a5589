import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { FilterEntryField } from "./FilterEntryField";
import { useBuilderState } from "./useBuilder";

/** The Lore filter, with the note that says what a lore tag is. */
export function LoreFilterField() {
  const dictionary = useAppStore(selectDictionary);
  const { loreNoteOpen, toggleLoreNote } = useBuilderState((state) => ({
    loreNoteOpen: state.loreNoteOpen,
    toggleLoreNote: state.toggleLoreNote,
  }));
  return (
    <div className="filter-field filter-field--lore">
      <FilterEntryField
        field="lore"
        label={dictionary.filters.lore}
        placeholder={dictionary.placeholders.addLoreTag}
      />
      <button
        type="button"
        className="help-button help-button--field"
        aria-label="Explain Lore filter"
        title="Location/Species/Faction"
        aria-expanded={loreNoteOpen}
        onClick={toggleLoreNote}
      >
        ?
      </button>
      {loreNoteOpen && <p className="field-note">Location/Species/Faction</p>}
    </div>
  );
}
