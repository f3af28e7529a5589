import { createStore } from "zustand/vanilla";
import { builderRecordCodec } from "../builder/accountRecordCodec";
import { claimingGateway } from "../cloud/claimingGateway";
import type { ProofSource } from "../cloud/claimOwnAccount";
import type { CloudGateway } from "../cloud/cloudGateway";
import { defaultCloudGateway } from "../cloud/defaultGateway";
import { requestOwnershipToken } from "../shell/hostCommands";
import { accountIdentity } from "../shell/persistence/accountIdentity";
import { loadAccountForSwitch, writeAccountRecord } from "../shell/persistence/accountRecords";
import { createShellSlices, shellAccountSwitch, shellReset } from "../shell/shellSlices";
import type { AccountLifecycle } from "../shell/shellState";
import { hostUpdateGateway, type UpdateGateway } from "../shell/update/updateGateway";
import type { AppSlice, AppState, AppStore } from "./appState";
import type { AppServices, Feature } from "./feature";
import { FEATURES } from "./features";
import { persistChanges } from "./persistChanges";
import type { StoredState } from "./storedState";

/**
 * Moving between accounts: each part of the store gives its own fields (the shell's first), and
 * they are set in one change.
 */
function accountLifecycle(features: readonly Feature[]): AppSlice<AccountLifecycle, AppState> {
  return (set, get) => ({
    switchAccount: (identity) => {
      const loaded = loadAccountForSwitch(identity, builderRecordCodec);
      const patch = { ...shellAccountSwitch(loaded) };
      for (const feature of features) Object.assign(patch, feature.accountSwitch?.(loaded));
      set(patch);
    },
    fullReset: (message) => {
      const state = get();
      const patch = { ...shellReset() };
      for (const feature of features) Object.assign(patch, feature.fullReset?.(state));
      // The message goes in the same change, so no listener sees the reset without it.
      set({ ...patch, statusMessage: message });
    },
    keepCollectionFor: (collection) => {
      const identity = accountIdentity(collection);
      const { state: stored } = loadAccountForSwitch(identity, builderRecordCodec);
      writeAccountRecord({ identity, collection, slots: stored.slots, savedLoadouts: stored.savedLoadouts });
    },
  });
}

/**
 * The store; `cloud` gives the cloud gateway, `updater` the host's updater and `proof` the League
 * client's access token for account claims (the run's own unless a test gives another). The
 * flows reach the cloud through a gateway that claims an account when the cloud asks for it.
 */
export function createAppStore(
  stored: StoredState,
  cloud: () => CloudGateway = defaultCloudGateway,
  updater: () => UpdateGateway = () => hostUpdateGateway,
  proof: ProofSource = requestOwnershipToken,
  features: readonly Feature[] = FEATURES,
): AppStore {
  let claiming: { inner: CloudGateway; outer: CloudGateway } | undefined;
  const gateway = (): CloudGateway => {
    const inner = cloud();
    if (claiming?.inner !== inner) {
      claiming = { inner, outer: claimingGateway(inner, () => store.getState().claimOwnAccount()) };
    }
    return claiming.outer;
  };
  const services: AppServices = { stored, cloud: gateway, updater, proof };
  const store = createStore<AppState>()((set, get) => {
    const state = {
      ...createShellSlices({ preferences: stored.preferences, account: stored.account, updater })(set, get),
      ...accountLifecycle(features)(set, get),
    };
    for (const feature of features) Object.assign(state, feature.slice(services)(set, get));
    // Each feature's slice gives its own part of AppState; `features` names them all (see features.ts).
    return state as AppState;
  });
  // Every change is written as it happens, from the first one on, with or without a launch.
  store.subscribe(persistChanges);
  return store;
}
