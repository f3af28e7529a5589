import type { AccountInUse } from "./persistence/accountRecords";
import type { Preferences } from "./persistence/preferences";
import type { AccountLifecycle, ShellSlice, ShellState } from "./shellState";
import { createAboutSlice } from "./slices/aboutSlice";
import { accountFields, accountReset, createAccountSlice } from "./slices/accountSlice";
import { createClientSlice } from "./slices/clientSlice";
import { createInstallLocationSlice } from "./slices/installLocationSlice";
import { createNavigationSlice, navigationReset } from "./slices/navigationSlice";
import { createPreferencesSlice } from "./slices/preferencesSlice";
import { createStatusSlice } from "./slices/statusSlice";
import type { UpdateGateway } from "./update/updateGateway";
import { createUpdateSlice } from "./update/updateSlice";

/** What the shell's slices start from. */
export interface ShellStart {
  readonly preferences: Preferences;
  readonly account: AccountInUse<object>;
  readonly updater: () => UpdateGateway;
}

/** The shell's slices; the account lifecycle is the composition root's, which knows every part. */
export function createShellSlices(start: ShellStart): ShellSlice<Omit<ShellState, keyof AccountLifecycle>> {
  return (set, get) => ({
    ...createStatusSlice(set, get),
    ...createNavigationSlice(set, get),
    ...createPreferencesSlice(start.preferences)(set, get),
    ...createClientSlice(set, get),
    ...createAccountSlice(start.account)(set, get),
    ...createUpdateSlice(start.updater)(set, get),
    ...createInstallLocationSlice(set, get),
    ...createAboutSlice(set, get),
  });
}

/** The shell's fields after a sign-out: no account in use, the Build tab with no picker open. */
export const shellReset = () => ({ ...accountReset(), ...navigationReset() });

/** The shell's fields for an account switched to: its own, and no picker left open over the new slots. */
export const shellAccountSwitch = (loaded: AccountInUse<object>) => ({
  ...accountFields(loaded),
  pickerSlotId: null,
});
