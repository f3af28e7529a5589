import { useShellStore } from "../storeContext";
import { isLightMode } from "../theme/colorMode";
import { MoonIcon, SunIcon } from "./icons";

export function ColorModeToggle() {
  const light = useShellStore((state) => isLightMode(state.preferences.colorMode));
  const toggleColorMode = useShellStore((state) => state.toggleColorMode);
  return (
    <button
      type="button"
      className="icon-button mode-toggle"
      aria-label={light ? "Switch to dark mode" : "Switch to light mode"}
      title={light ? "Dark Mode" : "Light Mode"}
      onClick={toggleColorMode}
    >
      {light ? <MoonIcon /> : <SunIcon />}
    </button>
  );
}
