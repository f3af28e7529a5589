import { AboutView } from "../about/AboutView";
import { SettingsView } from "../settings/SettingsView";
import type { ShellParts } from "./shellParts";

/** The tabs the shell itself fills. */
export const SHELL_TABS: ShellParts["tabs"] = {
  about: { view: AboutView, heading: "shown" },
  settings: { view: SettingsView, heading: "shown" },
};
