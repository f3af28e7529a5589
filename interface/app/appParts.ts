import type { LaunchStep } from "../shell/startup/launch";
import { SHELL_LAUNCH_STEPS } from "../shell/startup/launch";
import type { ShellParts } from "../shell/view/shellParts";
import { SHELL_TABS } from "../shell/view/shellTabs";
import type { AppState } from "./appState";
import { exposeToAutomation } from "./automationHandle";
import { FEATURES } from "./features";

/** The page's places, filled by the features in their order; the shell's own tabs come with them. */
export const APP_PARTS: ShellParts = {
  headerItems: FEATURES.flatMap((feature) => feature.headerItems ?? []),
  banners: FEATURES.flatMap((feature) => feature.banners ?? []),
  settingsItems: FEATURES.flatMap((feature) => feature.settingsItems ?? []),
  tabs: Object.assign({}, SHELL_TABS, ...FEATURES.map((feature) => feature.tabs ?? {})),
};

/** The shell's launch steps, then every feature's, then the handle end-to-end tests drive. */
export const APP_LAUNCH_STEPS: readonly LaunchStep<AppState>[] = [
  ...SHELL_LAUNCH_STEPS,
  ...FEATURES.flatMap((feature) => feature.launch ?? []),
  { name: "automation-handle", start: exposeToAutomation },
];
