import type { BuilderRecord } from "../builder/accountRecordCodec";
import type { CloudGateway } from "../cloud/cloudGateway";
import type { ProofSource } from "../cloud/claimOwnAccount";
import type { AccountInUse } from "../shell/persistence/accountRecords";
import type { LaunchStep } from "../shell/startup/launch";
import type { ShellParts } from "../shell/view/shellParts";
import type { StoredState } from "./storedState";
import type { UpdateGateway } from "../shell/update/updateGateway";
import type { AppSlice, AppState } from "./appState";

/** The outside systems a store is made with; tests give stand-ins. */
export interface AppServices {
  readonly stored: StoredState;
  /** The cloud gateway, made on first use; the account-claiming wrapper is already around it. */
  readonly cloud: () => CloudGateway;
  readonly updater: () => UpdateGateway;
  /** The League client's proof of the signed-in account, for account claims. */
  readonly proof: ProofSource;
}

/**
 * Everything the app needs to know of one feature, in one place: its state and actions, what it
 * gives back on a full reset and takes from an account switched to, the work it starts at launch,
 * and what it puts into the shell's page.
 */
export interface Feature {
  readonly name: string;
  readonly slice: (services: AppServices) => AppSlice<object>;
  /** Its own fields (and only those) after a sign-out or a lost connection. */
  readonly fullReset?: (state: AppState) => object;
  /** Its own fields (and only those) for another account's stored state. */
  readonly accountSwitch?: (loaded: AccountInUse<BuilderRecord>) => object;
  readonly launch?: readonly LaunchStep<AppState>[];
  readonly tabs?: ShellParts["tabs"];
  readonly headerItems?: ShellParts["headerItems"];
  readonly banners?: ShellParts["banners"];
  readonly settingsItems?: ShellParts["settingsItems"];
}
