import { loadCatalogOnLaunch } from "../../catalog/loadCatalogOnLaunch";
import {
  followCloudSignInOnLaunch,
  followCollectionSyncOnLaunch,
  followFriendsOnLaunch,
  followOwnCloudCollectionOnLaunch,
  readEnrichmentOnLaunch,
} from "../../cloud/cloudLaunch";
import { createLatestAnswer, type IsCurrent } from "../latestAnswer";
import { checkForUpdateOnLaunch } from "../update/updateCheck";
import type { AppStore } from "../store";
import { exposeToAutomation } from "./automationHandle";
import { followAppearance } from "./followAppearance";
import { loadInstallStatus } from "./installStatus";
import { pollClientStatus } from "./clientStatusPoll";
import { settlePreferences } from "./settlePreferences";

/** What every start-up step gets. */
export interface LaunchContext {
  readonly store: AppStore;
  /** The document element that carries theme, accent and language. */
  readonly root: HTMLElement;
  /** False once the shell has gone; late answers must then be dropped. */
  readonly isCurrent: IsCurrent;
}

/** One start-up step; it may return what stops its ongoing work when the shell goes. */
export type LaunchStep = (context: LaunchContext) => (() => void) | void;

/*
 * The work of a launch, started in this order once the stored state has been read and the
 * interface drawn for the first time. Background steps do not wait for one another. Later
 * features add their step at its place in the list. The update check runs once per launch,
 * right after the catalog load starts. The store list and lore index reads wait for the first
 * cloud user (the documents are only readable when signed in). Account tracking subscribes
 * before the client poll starts, so it sees the first status; the friends' loads follow the
 * cloud sign-in and the own cloud collection they depend on.
 */
export const LAUNCH_STEPS: readonly LaunchStep[] = [
  settlePreferences,
  followAppearance,
  loadCatalogOnLaunch,
  checkForUpdateOnLaunch,
  readEnrichmentOnLaunch,
  loadInstallStatus,
  followCollectionSyncOnLaunch,
  pollClientStatus,
  followCloudSignInOnLaunch,
  followOwnCloudCollectionOnLaunch,
  followFriendsOnLaunch,
  exposeToAutomation,
];

/** Starts a launch's work; the returned function ends it (timers stop, late answers are dropped). */
export function launchShell(
  store: AppStore,
  root: HTMLElement = document.documentElement,
  steps: readonly LaunchStep[] = LAUNCH_STEPS,
): () => void {
  const launch = createLatestAnswer();
  const context: LaunchContext = { store, root, isCurrent: launch.begin() };
  const stops: Array<() => void> = [];
  for (const step of steps) {
    const stop = step(context);
    if (stop) stops.push(stop);
  }
  return () => {
    launch.dropAll();
    for (const stop of stops.reverse()) stop();
  };
}
