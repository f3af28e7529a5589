export interface FilterToggleProps {
  readonly label: string;
  readonly checked: boolean;
  readonly title?: string;
  onChange(on: boolean): void;
}

/** One on/off setting of the filter bar, as a labelled checkbox. */
export function FilterToggle({ label, checked, title, onChange }: FilterToggleProps) {
  return (
    <label className="toggle" title={title}>
      <input type="checkbox" checked={checked} onChange={(event) => onChange(event.currentTarget.checked)} />
      <span>{label}</span>
    </label>
  );
}
