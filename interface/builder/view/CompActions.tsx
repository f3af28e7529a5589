import "./saved.css";
import { useAppStore } from "../../app/useAppStore";
import { selectPairings } from "../exportSelectors";
import { ClipboardIcon, SaveIcon } from "./builderIcons";

/** Copy to Clipboard and Save, in the filter bar's action group. */
export function CompActions() {
  const hasPairing = useAppStore((state) => selectPairings(state).length > 0);
  const copyComp = useAppStore((state) => state.copyComp);
  const pressSave = useAppStore((state) => state.pressSave);
  return (
    <>
      <button
        type="button"
        className="icon-button action-button"
        aria-label="Copy selected picks"
        data-tooltip="Copy to Clipboard"
        title={hasPairing ? undefined : "Select at least one skin before copying."}
        disabled={!hasPairing}
        onClick={() => void copyComp()}
      >
        <ClipboardIcon />
      </button>
      <button
        type="button"
        className="icon-button action-button"
        aria-label="Save"
        data-tooltip="Save"
        title={hasPairing ? "Save this builder." : "Select at least one skin before saving."}
        disabled={!hasPairing}
        onClick={pressSave}
      >
        <SaveIcon />
      </button>
    </>
  );
}
