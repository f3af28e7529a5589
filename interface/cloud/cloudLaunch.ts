import type { LaunchStart } from "../app/appState";
import { defaultCloudGateway } from "./defaultGateway";
import { followCollectionSync } from "./followCollectionSync";
import { followOwnCloudCollection } from "./ownCloudCollection";
import { readEnrichmentOnce } from "./readEnrichment";

/** Reads the store list and the lore index once, as soon as the cloud lets this user read them. */
export const readEnrichmentOnLaunch: LaunchStart = ({ store, isCurrent }) =>
  readEnrichmentOnce(store, defaultCloudGateway(), isCurrent);

/** Subscribes to the cloud sign-in state; an anonymous sign-in starts when nobody is signed in. */
export const followCloudSignInOnLaunch: LaunchStart = ({ store }) => store.getState().followCloudSignIn();

/** Loads the League account's own cloud collection whenever the account or the cloud user changes. */
export const followOwnCloudCollectionOnLaunch: LaunchStart = ({ store, isCurrent }) =>
  followOwnCloudCollection(store, defaultCloudGateway(), isCurrent);

/** Follows the League client's account and starts the automatic collection read. */
export const followCollectionSyncOnLaunch: LaunchStart = ({ store }) => followCollectionSync(store);
