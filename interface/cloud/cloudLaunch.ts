import { followFriends } from "../friends/followFriends";
import type { LaunchStep } from "../shell/startup/launch";
import { defaultCloudGateway } from "./defaultGateway";
import { followCollectionSync } from "./followCollectionSync";
import { followOwnCloudCollection } from "./ownCloudCollection";
import { readEnrichmentOnce } from "./readEnrichment";

/** Reads the store list and the lore index once, as soon as the cloud lets this user read them. */
export const readEnrichmentOnLaunch: LaunchStep = ({ store, isCurrent }) =>
  readEnrichmentOnce(store, defaultCloudGateway(), isCurrent);

/** Subscribes to the cloud sign-in state; an anonymous sign-in starts when nobody is signed in. */
export const followCloudSignInOnLaunch: LaunchStep = ({ store }) => store.getState().followCloudSignIn();

/** Loads the League account's own cloud collection whenever the account or the cloud user changes. */
export const followOwnCloudCollectionOnLaunch: LaunchStep = ({ store, isCurrent }) =>
  followOwnCloudCollection(store, defaultCloudGateway(), isCurrent);

/** Follows the League client's account and starts the automatic collection read. */
export const followCollectionSyncOnLaunch: LaunchStep = ({ store }) => followCollectionSync(store);
/** Loads the sharing dashboard and the friends' collections whenever what they depend on changes. */
export const followFriendsOnLaunch: LaunchStep = ({ store, isCurrent }) => followFriends(store, isCurrent);
