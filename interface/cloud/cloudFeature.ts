import type { Feature } from "../app/feature";
import { cloudAccountSwitched, cloudReset, createCloudSlice, type CloudSlice } from "./cloudSlice";
import {
  followCloudSignInOnLaunch,
  followCollectionSyncOnLaunch,
  followOwnCloudCollectionOnLaunch,
  readEnrichmentOnLaunch,
} from "./cloudLaunch";
import {
  collectionSyncReset,
  createCollectionSyncSlice,
  type CollectionSyncSlice,
} from "./collectionSyncSlice";
import { CollectionButton } from "./view/CollectionButton";

/** What the cloud feature owns: the cloud account and uploads, and the collection read that feeds them. */
export type CloudFeatureState = CloudSlice & CollectionSyncSlice;

/**
 * The cloud account, the collection read from the League client and its upload, and what the
 * cloud supplies (the store list, lore tags, friends' collections).
 */
export const cloudFeature: Feature = {
  name: "cloud",
  slice: (services) => (set, get) => ({
    ...createCloudSlice(services.cloud, services.proof)(set, get),
    ...createCollectionSyncSlice(set, get),
  }),
  fullReset: (state) => ({ ...cloudReset(state), ...collectionSyncReset(state) }),
  accountSwitch: cloudAccountSwitched,
  launch: [
    { name: "enrichment-read", start: readEnrichmentOnLaunch },
    // Account tracking subscribes before the client poll starts, so it sees the first status.
    { name: "collection-sync-follow", before: ["client-poll"], start: followCollectionSyncOnLaunch },
    { name: "cloud-sign-in", start: followCloudSignInOnLaunch },
    { name: "own-cloud-collection", after: ["cloud-sign-in"], start: followOwnCloudCollectionOnLaunch },
  ],
  headerItems: [CollectionButton],
};
