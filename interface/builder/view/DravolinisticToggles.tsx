import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { FilterToggle } from "./FilterToggle";
import { RandomTools } from "./RandomTools";
import { useBuilderState } from "./useBuilder";

/**
 * "Dravolinistic Only" with its explanation, and what only applies while it is on: Within Reach,
 * Lane Fit, Lock Lanes and Random.
 */
export function DravolinisticToggles() {
  const labels = useAppStore(selectDictionary).filters;
  const { toggles, laneFit } = useBuilderState((state) => ({
    toggles: state.toggles,
    laneFit: state.preferences.laneFit,
  }));
  const actions = useBuilderState((state) => ({
    setDravolinisticOnly: state.setDravolinisticOnly,
    setWithinReach: state.setWithinReach,
    setLaneFit: state.setLaneFit,
    setLockLanes: state.setLockLanes,
    setExplanationOpen: state.setExplanationOpen,
  }));
  return (
    <>
      <span className="toggle-with-help">
        <FilterToggle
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
          <FilterToggle
            label={labels.withinReach}
            checked={toggles.withinReach}
            onChange={actions.setWithinReach}
          />
          <FilterToggle
            label={labels.laneFit}
            checked={laneFit}
            title="Require Random to choose champions that fit each active lane."
            onChange={actions.setLaneFit}
          />
          <FilterToggle
            label={labels.lockLanes}
            checked={toggles.lockLanes}
            title="Keep each player in their current lane when randomizing."
            onChange={actions.setLockLanes}
          />
          <RandomTools />
        </>
      )}
    </>
  );
}
