import { useAppStore } from "../../app/useAppStore";
import { selectChips } from "../builderSelectors";
import { useBuilderState } from "./useBuilder";

/** A chip per active filter entry; a click removes what it names. */
export function FilterChips() {
  const chips = useAppStore(selectChips);
  const { removeChip } = useBuilderState((state) => ({ removeChip: state.removeChip }));
  if (chips.length === 0) return null;
  return (
    <ul className="chip-list" aria-label="Active filters">
      {chips.map((chip) => (
        <li key={chip.key}>
          <button type="button" className="chip" onClick={() => removeChip(chip.removal)}>
            <span>{chip.label}</span>
            <span className="chip-x" aria-hidden="true">
              x
            </span>
          </button>
        </li>
      ))}
    </ul>
  );
}
