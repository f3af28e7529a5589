import type { LoreIndex, StoreList } from "../catalog/enrichment";
import type { CollectionSnapshot } from "../shell/hostRecords";
import type { LocalCollection } from "../shell/persistence/accountState";
import type { AppSlice } from "../app/appState";
import type { CloudGateway, CloudUser } from "./cloudGateway";
import { createAccountClaims, type ProofSource } from "./claimOwnAccount";
import type { ClaimAnswer } from "./model/accountClaim";
import type { CloudResult } from "./model/cloudFailure";
import type { SharedCollection } from "./model/sharedCollections";
import { followSignIn } from "./signIn";
import { uploadCollection } from "./uploadCollection";

/** The last failed upload, shown on the Data tab until an upload succeeds. */
export interface LastSyncError {
  /** ISO-8601. */
  readonly at: string;
  readonly message: string;
}

/** The cloud account, the upload's bookkeeping and what the cloud supplies at start-up. */
export interface CloudSlice {
  readonly cloudUser: CloudUser | null;
  /** Whether the first sign-in attempt has finished, with or without a user. */
  readonly connectionSettled: boolean;
  /** An upload is under way. */
  readonly uploading: boolean;
  /** Each upload takes the next number; only the latest may apply its outcome. */
  readonly uploadGeneration: number;
  /** Increased after every successful upload. */
  readonly syncCounter: number;
  readonly lastSyncError: LastSyncError | null;
  /** The friends' collections last loaded from the cloud for the account in use. */
  readonly sharedCollections: readonly SharedCollection[];
  /**
   * Whether friends' collections have been delivered for the account in use. Until then a slot
   * naming a player not known yet keeps its player: it is probably a friend's.
   */
  readonly sharedCollectionsLoaded: boolean;
  /** Skins on sale, from meta/storeSkinCatalog; null when unknown. */
  readonly storeList: StoreList;
  /** Lore tags from meta/championLoreIndex; null when unknown. */
  readonly loreIndex: LoreIndex | null;
  /** The last "used from another installation" notice a claim gave, for the upload's status. */
  readonly ownershipNotice: string | null;

  /** Starts following the cloud sign-in state (once per launch); returns the unsubscribe. */
  followCloudSignIn(): () => void;
  /** Uploads a freshly read collection; `summary` is the read's summary text. */
  uploadCollection(snapshot: CollectionSnapshot, summary: string): Promise<void>;
  /**
   * Claims the League client's signed-in account for this cloud user with the client's proof;
   * claims already under way for the account are joined.
   */
  claimOwnAccount(): Promise<CloudResult<ClaimAnswer>>;
  setEnrichment(patch: { storeList?: StoreList; loreIndex?: LoreIndex | null }): void;
  /** Takes the account's collection from the cloud as the local collection of `identity`. */
  takeCloudCollection(collection: LocalCollection, identity: string): void;
  /**
   * Takes the friends' collections the cloud delivered. For an account in use they count as its
   * friends' (loaded); an emptied list without an account is no delivery.
   */
  receiveSharedCollections(collections: readonly SharedCollection[]): void;
}

/**
 * The cloud slice, reaching the cloud through `gateway` (made on first use); `proof` gives the
 * League client's access token for a claim.
 */
export function createCloudSlice(gateway: () => CloudGateway, proof: ProofSource): AppSlice<CloudSlice> {
  return (set, get) => ({
    cloudUser: null,
    connectionSettled: false,
    uploading: false,
    uploadGeneration: 0,
    syncCounter: 0,
    lastSyncError: null,
    sharedCollections: [],
    sharedCollectionsLoaded: false,
    storeList: null,
    loreIndex: null,
    ownershipNotice: null,
    followCloudSignIn: () => followSignIn(set, get, gateway()),
    uploadCollection: (snapshot, summary) => uploadCollection(set, get, gateway(), snapshot, summary),
    claimOwnAccount: createAccountClaims(get, set, gateway, proof),
    setEnrichment: (patch) => set(patch),
    takeCloudCollection: (collection, identity) => {
      get().putCollectionInUse(collection, identity);
      get().setStatusMessage(`Loaded cloud collection for ${collection.displayName}.`);
    },
    receiveSharedCollections: (collections) => {
      if (collections === get().sharedCollections) return;
      set({
        sharedCollections: collections,
        sharedCollectionsLoaded: get().sharedCollectionsLoaded || get().accountIdentity !== "",
      });
    },
  });
}

/** Another account's friends are not this one's: their collections go with a switch or a sign-out. */
export const cloudAccountSwitched = (): Partial<CloudSlice> => ({
  sharedCollections: [],
  sharedCollectionsLoaded: false,
  ownershipNotice: null,
});

/** A sign-out also drops any upload in flight (its late outcome is ignored). */
export const cloudReset = (state: CloudSlice): Partial<CloudSlice> => ({
  ...cloudAccountSwitched(),
  uploadGeneration: state.uploadGeneration + 1,
  uploading: false,
});
