import { useId } from "react";

/** A setting that is on or off, with its label and an optional description under it. */
export function CheckRow({
  label,
  description,
  checked,
  onChange,
}: {
  label: string;
  description?: string;
  checked: boolean;
  onChange(checked: boolean): void;
}) {
  const id = useId();
  return (
    <div className="settings-row settings-row--check">
      <input
        id={id}
        type="checkbox"
        className="settings-check"
        checked={checked}
        aria-describedby={description ? `${id}-description` : undefined}
        onChange={(event) => onChange(event.currentTarget.checked)}
      />
      <div>
        <label className="settings-label" htmlFor={id}>
          {label}
        </label>
        {description && (
          <p id={`${id}-description`} className="settings-description">
            {description}
          </p>
        )}
      </div>
    </div>
  );
}
