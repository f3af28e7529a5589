import { useId } from "react";
import { useShallow } from "zustand/react/shallow";
import { LANGUAGES } from "../i18n";
import { selectAccentTheme, selectCollectionReady, selectDictionary } from "../selectors";
import { useShellStore } from "../storeContext";
import { ACCENT_THEMES } from "../theme/accentThemes";
import { useShellParts } from "../view/shellParts";
import { CheckRow } from "./CheckRow";
import { InstallLocationBlock } from "./InstallLocationBlock";
import "./settings.css";

function MenuRow({
  label,
  name,
  value,
  options,
  onChange,
}: {
  label: string;
  /** The menu's accessible name: the same in every language, unlike its visible label. */
  name: string;
  value: string;
  options: readonly { readonly value: string; readonly label: string }[];
  onChange(value: string): void;
}) {
  const id = useId();
  return (
    <div className="settings-row">
      <label className="settings-label" htmlFor={id}>
        {label}
      </label>
      <select
        id={id}
        className="settings-menu"
        aria-label={name}
        value={value}
        onChange={(event) => onChange(event.currentTarget.value)}
      >
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
    </div>
  );
}

/** The user's preferences and the League install location; each change takes effect at once. */
export function SettingsView() {
  const dictionary = useShellStore(selectDictionary);
  const { preferences, accentTheme, collectionReady } = useShellStore(
    useShallow((state) => ({
      preferences: state.preferences,
      accentTheme: selectAccentTheme(state),
      collectionReady: selectCollectionReady(state),
    })),
  );
  const setPreference = useShellStore((state) => state.setPreference);
  const { settingsItems } = useShellParts();
  const { settings } = dictionary;
  return (
    <div className="settings-panel">
      <MenuRow
        label={settings.theme}
        name="Theme"
        value={accentTheme}
        options={ACCENT_THEMES}
        onChange={(theme) => setPreference("accentTheme", theme)}
      />
      <MenuRow
        label={settings.language}
        name="Language"
        value={preferences.language}
        options={LANGUAGES}
        onChange={(language) => setPreference("language", language)}
      />
      {settingsItems.map((Item, at) => (
        <Item key={at} />
      ))}
      <CheckRow
        label="Dravolin Rating"
        description="While checked, show the Dravolin Rating when Dravolinistic Only is enabled."
        checked={preferences.dravolinRatingEnabled}
        onChange={(on) => setPreference("dravolinRatingEnabled", on)}
      />
      <CheckRow
        label={settings.showMastery}
        description={settings.showMasteryDescription}
        checked={preferences.showMastery}
        onChange={(on) => setPreference("showMastery", on)}
      />
      <CheckRow
        label={settings.hideLegacyFromRandom}
        description={settings.hideLegacyFromRandomDescription}
        checked={preferences.hideLegacyFromRandom}
        onChange={(on) => setPreference("hideLegacyFromRandom", on)}
      />
      {/* Automatic reads only ever refresh a collection loaded before, so the choice only
          means something once this account's collection is here. */}
      {collectionReady && (
        <CheckRow
          label={settings.autoSync}
          checked={preferences.autoSyncOnClientDiscovery}
          onChange={(on) => setPreference("autoSyncOnClientDiscovery", on)}
        />
      )}
      <InstallLocationBlock />
    </div>
  );
}
