import { useAppStore } from "../../app/useAppStore";
import { selectFieldSuggestions } from "../builderSelectors";
import type { EntryField } from "../model/typedEntries";
import { SuggestField } from "./SuggestField";
import { useBuilderState } from "./useBuilder";

export interface FilterEntryFieldProps {
  readonly field: EntryField;
  readonly label: string;
  readonly placeholder: string;
}

/** A filter field that suggests as it is typed into and turns what is chosen into a chip. */
export function FilterEntryField({ field, label, placeholder }: FilterEntryFieldProps) {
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
