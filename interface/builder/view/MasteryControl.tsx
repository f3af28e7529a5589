import { type MasteryMode, masteryFieldText, masteryModeOf } from "../model/masteryFilter";

export interface MasteryControlProps {
  readonly value: string;
  /** The mode last chosen on this control, if any. */
  readonly mode: MasteryMode | undefined;
  readonly placeholder: string;
  readonly ariaLabel: string;
  readonly marked?: boolean;
  onText(text: string): void;
  onMode(mode: MasteryMode): void;
}

/** A level field of at most three characters and the "+" / "=" mode switch. */
export function MasteryControl({
  value,
  mode,
  placeholder,
  ariaLabel,
  marked,
  onText,
  onMode,
}: MasteryControlProps) {
  const current = mode ?? (value !== "" ? masteryModeOf(value) : "plus");
  return (
    <div className={`mastery-control${marked ? " mastery-control--marked" : ""}`}>
      <input
        className="field-input mastery-input"
        inputMode="numeric"
        maxLength={3}
        placeholder={placeholder}
        aria-label={ariaLabel}
        value={masteryFieldText(value)}
        onChange={(event) => onText(event.currentTarget.value)}
      />
      <div className="mode-switch" role="group" aria-label={`${ariaLabel} mode`}>
        <button
          type="button"
          title="At least this mastery level"
          aria-pressed={current === "plus"}
          onClick={() => onMode("plus")}
        >
          +
        </button>
        <button
          type="button"
          title="Exactly this mastery level"
          aria-pressed={current === "exact"}
          onClick={() => onMode("exact")}
        >
          =
        </button>
      </div>
    </div>
  );
}
