import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { selectFiltersActive, selectResetAllDisabled } from "../builderSelectors";
import { CompActions } from "./CompActions";
import { useBuilderState } from "./useBuilder";

export interface FilterActionsProps {
  /** Whether the filter fields are shown where a short window folds them away. */
  readonly fieldsShown: boolean;
  /** The id of the row of filter fields the fold button shows and hides. */
  readonly fieldsId: string;
  onFold(): void;
}

/** The buttons at the end of the filter bar: the fields' fold, the comp's actions and the resets. */
export function FilterActions({ fieldsShown, fieldsId, onFold }: FilterActionsProps) {
  const showFilters = useAppStore((state) => selectDictionary(state).filters.showFilters);
  const filtersActive = useAppStore(selectFiltersActive);
  const resetAllDisabled = useAppStore(selectResetAllDisabled);
  const actions = useBuilderState((state) => ({
    resetFilters: state.resetFilters,
    resetAll: state.resetAll,
  }));
  return (
    <div className="filter-actions">
      <button
        type="button"
        className="button filter-fold"
        aria-expanded={fieldsShown}
        aria-controls={fieldsId}
        onClick={onFold}
      >
        {showFilters}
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
  );
}
