import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { selectFitAvailable, selectLaneLocksAvailable } from "../builderSelectors";
import type { SlotRecord } from "../model/slotRecord";
import { LaneIcon, LockIcon } from "./builderIcons";
import { useBuilderState } from "./useBuilder";

/** The buttons over a picked skin: details, the slot's locks and Clear. */
export function SlotArtTools({ slot, position }: { slot: SlotRecord; position: number }) {
  const n = position + 1;
  const requireFit = useAppStore((state) => selectDictionary(state).filters.requireFit);
  const { laneLocksAvailable, fitAvailable } = useBuilderState((state) => ({
    laneLocksAvailable: selectLaneLocksAvailable(state),
    fitAvailable: selectFitAvailable(state),
  }));
  const actions = useBuilderState((state) => ({
    openDetails: state.openSkinDetails,
    toggleLock: state.toggleLock,
    clearSelection: state.clearSelection,
  }));
  return (
    <div className="slot-art-tools">
      <button
        type="button"
        className="art-button"
        title="Skin Info"
        aria-label={`Show skin details for slot ${n}`}
        onClick={() => actions.openDetails(slot.id)}
      >
        i
      </button>
      <button
        type="button"
        className="art-button"
        title="Lock Skin"
        aria-label={`Lock skin for slot ${n}`}
        aria-pressed={slot.lockSkin}
        onClick={() => actions.toggleLock(slot.id, "skin")}
      >
        <LockIcon />
      </button>
      {laneLocksAvailable && (
        <button
          type="button"
          className="art-button"
          title="Lock Lane"
          aria-label={`Lock lane for slot ${n}`}
          aria-pressed={slot.lockLane}
          onClick={() => actions.toggleLock(slot.id, "lane")}
        >
          <LaneIcon />
        </button>
      )}
      {fitAvailable && (
        <button
          type="button"
          className="art-button art-button--text"
          title={requireFit}
          aria-label={`Require lane fit for slot ${n}`}
          aria-pressed={slot.requireFit}
          onClick={() => actions.toggleLock(slot.id, "fit")}
        >
          {requireFit}
        </button>
      )}
      <button
        type="button"
        className="art-button art-button--clear"
        title="Clear Selection"
        aria-label={`Clear selected skin for slot ${n}`}
        onClick={() => actions.clearSelection(slot.id)}
      >
        ✕
      </button>
    </div>
  );
}
