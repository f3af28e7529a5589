import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import type { RandomMode } from "../model/randomTypes";
import { selectAnyCollectionAssigned, selectRandomDisabled } from "../synergySelectors";
import { useBuilderState } from "./useBuilder";

const MODES: readonly { readonly mode: RandomMode; readonly label: string }[] = [
  { mode: "skin", label: "Skin" },
  { mode: "lore", label: "Lore" },
  { mode: "chroma", label: "Chroma" },
];

const ANY_COLLECTION_WARNING =
  '"Any Collection" being assigned to one or multiple positions can greatly increase the processing time of "Random"';

/** The random mode switch, the Random and "Best comp" buttons and the "Any Collection" warning. */
export function RandomTools() {
  const dictionary = useAppStore(selectDictionary);
  const disabled = useAppStore(selectRandomDisabled);
  const warn = useAppStore(selectAnyCollectionAssigned);
  const { mode, busy, bestBusy, setPreference, randomize, bestComp } = useBuilderState((state) => ({
    mode: state.preferences.randomMode,
    busy: state.randomBusy,
    bestBusy: state.bestCompBusy,
    setPreference: state.setPreference,
    randomize: state.randomize,
    bestComp: state.bestComp,
  }));
  return (
    <span className="random-tools">
      <span className="random-mode" role="group" aria-label="Random mode">
        {MODES.map((item) => (
          <button
            key={item.mode}
            type="button"
            className="random-mode-button"
            aria-pressed={mode === item.mode}
            title={`Random ${item.label} mode`}
            onClick={() => setPreference("randomMode", item.mode)}
          >
            {item.label}
          </button>
        ))}
      </span>
      <button
        type="button"
        className="button random-button"
        title="Randomize a Dravolinistic team comp."
        disabled={disabled || bestBusy}
        aria-busy={busy}
        onClick={randomize}
      >
        {busy && <span className="spinner" aria-hidden="true" />}
        {dictionary.builder.random}
      </button>
      <button
        type="button"
        className="button random-button"
        title="Fill the comp of the highest Dravolin Rating; press again for the next best."
        disabled={disabled || busy || bestBusy}
        aria-busy={bestBusy}
        onClick={bestComp}
      >
        {bestBusy && <span className="spinner" aria-hidden="true" />}
        {dictionary.builder.bestComp}
      </button>
      {warn && (
        <span
          className="random-warning"
          role="img"
          title={ANY_COLLECTION_WARNING}
          aria-label={ANY_COLLECTION_WARNING}
        >
          !
        </span>
      )}
    </span>
  );
}
