/*
 * The interface's one store. Every piece of interface state lives here, and actions are the
 * only writers; views read it through selectors (see selectors.ts) and call its actions.
 *
 * It is composed from slices. A feature adds its state by:
 *   1. writing a slice file that exports `interface XSlice` and `createXSlice: AppSlice<XSlice>`
 *      (a Zustand state creator typed against the whole AppState, so its actions may read and
 *      set other slices' fields through get/set);
 *   2. adding `XSlice` to AppState and `...createXSlice(...a)` to createAppStore below;
 *   3. when a sign-out must clear some of its fields, adding its reset function to
 *      FULL_RESET_PARTS, and when an account switch changes them, its function to
 *      ACCOUNT_SWITCH_PARTS.
 * Slices that start from stored values take them from StoredState as a curried argument
 * (see createPreferencesSlice). Background work is started in startup/launch.ts, not here.
 */
import { createStore, type StateCreator, type StoreApi } from "zustand/vanilla";
import { builderRecordCodec, type BuilderRecord } from "../builder/accountRecordCodec";
import {
  builderAccountSwitched,
  builderReset,
  createBuilderSlice,
  type BuilderSlice,
} from "../builder/builderSlice";
import { createRandomSlice, type RandomSlice } from "../builder/randomSlice";
import { createSavedSlice, savedReset, type SavedSlice } from "../builder/savedSlice";
import { createCatalogSlice, type CatalogSlice } from "../catalog/catalogSlice";
import type { CloudGateway } from "../cloud/cloudGateway";
import { claimingGateway } from "../cloud/claimingGateway";
import type { ProofSource } from "../cloud/claimOwnAccount";
import { cloudAccountSwitched, cloudReset, createCloudSlice, type CloudSlice } from "../cloud/cloudSlice";
import {
  collectionSyncReset,
  createCollectionSyncSlice,
  type CollectionSyncSlice,
} from "../cloud/collectionSyncSlice";
import { defaultCloudGateway } from "../cloud/defaultGateway";
import { createFriendsSlice, friendsReset, type FriendsSlice } from "../friends/friendsSlice";
import { accountIdentity } from "./persistence/accountIdentity";
import {
  loadAccountForSwitch,
  loadStartupAccount,
  writeAccountRecord,
  type AccountInUse,
} from "./persistence/accountRecords";
import type { LocalCollection } from "./persistence/accountState";
import { persistChanges } from "./persistence/persistChanges";
import { readPreferences, type Preferences } from "./persistence/preferences";
import { createAboutSlice, type AboutSlice } from "./slices/aboutSlice";
import { accountFields, accountReset, createAccountSlice, type AccountSlice } from "./slices/accountSlice";
import { createClientSlice, type ClientSlice } from "./slices/clientSlice";
import { createDataTabSlice, type DataTabSlice } from "./slices/dataTabSlice";
import { createInstallLocationSlice, type InstallLocationSlice } from "./slices/installLocationSlice";
import { createNavigationSlice, navigationReset, type NavigationSlice } from "./slices/navigationSlice";
import { createPreferencesSlice, type PreferencesSlice } from "./slices/preferencesSlice";
import { createStatusSlice, type StatusSlice } from "./slices/statusSlice";
import { requestOwnershipToken } from "./hostCommands";
import { hostUpdateGateway, type UpdateGateway } from "./update/updateGateway";
import { createUpdateSlice, type UpdateSlice } from "./update/updateSlice";

export interface ResetSlice {
  /**
   * Puts another account's stored state in use in one step across the slices: its record (or
   * the legacy seed when that belongs to it, or an empty state), and the builder's fresh start
   * for a new account (filters back to defaults, picker closed).
   */
  switchAccount(identity: string): void;
  /**
   * Returns the interface to an empty state after a sign-out or a lost connection, with the
   * given status message. Stored records are left alone: nothing is written while no account
   * is in use, and the account's record is loaded again when it returns.
   */
  fullReset(message: string): void;
  /**
   * Stores a collection read for an account that is not in use (the client signed out while it
   * was read) in that account's own record, beside its slots and saved comps; nothing in use
   * changes. It is there when the account is back.
   */
  keepCollectionFor(collection: LocalCollection): void;
}

export type AppState = StatusSlice &
  NavigationSlice &
  PreferencesSlice &
  ClientSlice &
  AccountSlice &
  CatalogSlice &
  BuilderSlice &
  RandomSlice &
  SavedSlice &
  CloudSlice &
  FriendsSlice &
  UpdateSlice &
  CollectionSyncSlice &
  InstallLocationSlice &
  DataTabSlice &
  AboutSlice &
  ResetSlice;

export type AppSlice<T> = StateCreator<AppState, [], [], T>;

export type AppStore = StoreApi<AppState>;

/** What the store starts from, read from storage before the first drawing. */
export interface StoredState {
  readonly preferences: Preferences;
  readonly account: AccountInUse<BuilderRecord>;
}

export function readStoredState(): StoredState {
  return { preferences: readPreferences(), account: loadStartupAccount(builderRecordCodec) };
}

/** What each slice returns to in a full reset; the status message is set last. */
const FULL_RESET_PARTS: ReadonlyArray<(state: AppState) => Partial<AppState>> = [
  accountReset,
  navigationReset,
  builderReset,
  savedReset,
  cloudReset,
  collectionSyncReset,
  friendsReset,
];

/** What each slice takes from the account switched to. */
const ACCOUNT_SWITCH_PARTS: ReadonlyArray<(loaded: AccountInUse<BuilderRecord>) => Partial<AppState>> = [
  accountFields,
  builderAccountSwitched,
  friendsReset,
  savedReset,
  cloudAccountSwitched,
];

const createResetSlice: AppSlice<ResetSlice> = (set, get) => ({
  switchAccount: (identity) => {
    const loaded = loadAccountForSwitch(identity, builderRecordCodec);
    const patch: Partial<AppState> = {};
    for (const part of ACCOUNT_SWITCH_PARTS) Object.assign(patch, part(loaded));
    set(patch);
  },
  fullReset: (message) => {
    const state = get();
    const patch: Partial<AppState> = {};
    for (const part of FULL_RESET_PARTS) Object.assign(patch, part(state));
    set({ ...patch, statusMessage: message });
  },
  keepCollectionFor: (collection) => {
    const identity = accountIdentity(collection);
    const { state: stored } = loadAccountForSwitch(identity, builderRecordCodec);
    writeAccountRecord({ identity, collection, slots: stored.slots, savedLoadouts: stored.savedLoadouts });
  },
});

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
): AppStore {
  let claiming: { inner: CloudGateway; outer: CloudGateway } | undefined;
  const gateway = (): CloudGateway => {
    const inner = cloud();
    if (claiming?.inner !== inner) {
      claiming = { inner, outer: claimingGateway(inner, () => store.getState().claimOwnAccount()) };
    }
    return claiming.outer;
  };
  const store = createStore<AppState>()((...a) => ({
    ...createStatusSlice(...a),
    ...createNavigationSlice(...a),
    ...createPreferencesSlice(stored.preferences)(...a),
    ...createClientSlice(...a),
    ...createAccountSlice(stored.account)(...a),
    ...createCatalogSlice()(...a),
    ...createBuilderSlice(stored.account.state)(...a),
    ...createRandomSlice()(...a),
    ...createSavedSlice(...a),
    ...createCloudSlice(gateway, proof)(...a),
    ...createFriendsSlice(gateway)(...a),
    ...createUpdateSlice(updater)(...a),
    ...createCollectionSyncSlice(...a),
    ...createInstallLocationSlice(...a),
    ...createDataTabSlice(...a),
    ...createAboutSlice(...a),
    ...createResetSlice(...a),
  }));
  store.subscribe(persistChanges);
  return store;
}
