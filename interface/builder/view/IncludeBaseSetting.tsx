import { useAppStore } from "../../app/useAppStore";
import { selectDictionary } from "../../shell/selectors";
import { CheckRow } from "../../shell/settings/CheckRow";

/** Settings' switch for the Build tab's base skins: the filter bar's Include Base, never stored. */
export function IncludeBaseSetting() {
  const label = useAppStore((state) => selectDictionary(state).filters.includeBase);
  const includeBase = useAppStore((state) => !state.filters.excludeBase);
  const setIncludeBase = useAppStore((state) => state.setIncludeBase);
  return (
    <CheckRow
      label={label}
      description="While checked, show Default (No Skin) Splash Arts on the Build screen."
      checked={includeBase}
      onChange={setIncludeBase}
    />
  );
}
