import { errorText } from "../shell/host";
import { requestClientStatus, requestCollectionSnapshot } from "../shell/hostCommands";
import { failedStatusRequest, type CollectionSnapshot } from "../shell/hostRecords";
import { isLanguage, languageTag } from "../shell/i18n";
import { accountIdentity } from "../shell/persistence/accountIdentity";
import { readSyncAttempt, writeSyncAttempt } from "../shell/persistence/syncAttempt";
import type { AppState } from "../app/appState";
import type { CloudFeatureState } from "./cloudFeature";
import { collectionFromSnapshot, collectionSummary } from "./model/snapshotCollection";
import { cooldownSeconds } from "./model/syncCooldown";

/** Writes the cloud feature's own fields. */
type Set = (patch: Partial<CloudFeatureState>) => void;
type Get = () => AppState;

function countFormat(language: string): (count: number) => string {
  const format = new Intl.NumberFormat(isLanguage(language) ? languageTag(language) : "en-US");
  return (count) => format.format(count);
}

/**
 * Reads the signed-in player's collection from the League client through the host, keeps it as
 * the account's local collection and hands it to the cloud upload. At most one read or upload at
 * a time, and one read start per 45 seconds, failed reads included.
 */
export async function readCollection(set: Set, get: Get, trigger: "button" | "automatic"): Promise<void> {
  const state = get();
  if (state.readingCollection || state.uploading) {
    get().setStatusMessage("Collection sync is already running.");
    state.showToast("error", "Sync already running");
    return;
  }
  if (state.cloudUser === null) {
    get().setStatusMessage("Dravolin is still connecting. Try again in a moment.");
    state.showToast("error", "Dravolin connecting");
    return;
  }
  const now = Date.now();
  const wait = cooldownSeconds(now, readSyncAttempt());
  if (wait > 0) {
    get().setStatusMessage(`Please wait ${wait}s before syncing this collection again.`);
    state.showToast("error", "Sync cooldown");
    return;
  }

  writeSyncAttempt(now);
  const generation = state.readGeneration;
  get().setStatusMessage(
    trigger === "automatic" ? "Auto-syncing collection from League client" : "Checking League client",
  );
  set({ readingCollection: true });
  let snapshot: CollectionSnapshot;
  try {
    snapshot = await requestCollectionSnapshot();
  } catch (error) {
    // After a sign-out the reset's message stays: a read that failed meanwhile changes nothing.
    if (get().readGeneration !== generation) {
      set({ readingCollection: false });
      return;
    }
    get().setStatusMessage(errorText(error) || "Update failed");
    set({ readingCollection: false });
    get().showToast("error", "Sync failed");
    return;
  }
  const identity = accountIdentity(collectionFromSnapshot(snapshot, new Date()));
  if (get().readGeneration !== generation && get().accountIdentity !== identity) {
    keepForAbsentAccount(set, get, snapshot);
    return;
  }
  keepSnapshot(set, get, snapshot);
}

/**
 * The client signed out while it was being read, and the account read is not back in use: the
 * collection goes into that account's record, where it is in use as soon as the account returns.
 * Its upload waits for that: the cloud hears of it on the account's next read.
 */
function keepForAbsentAccount(set: Set, get: Get, snapshot: CollectionSnapshot): void {
  const state = get();
  state.keepCollectionFor(collectionFromSnapshot(snapshot, new Date()));
  const summary = collectionSummary(snapshot, countFormat(state.preferences.language));
  get().setStatusMessage(
    `${summary}. The League client signed out before the read ended; the collection is kept for that Riot account.`,
  );
  set({ readingCollection: false });
  state.showToast("success", "Collection synced locally");
}

function keepSnapshot(set: Set, get: Get, snapshot: CollectionSnapshot): void {
  const collection = collectionFromSnapshot(snapshot, new Date());
  const identity = accountIdentity(collection);
  // The client may have changed hands since its last status: the slots and saved comps in use
  // must be the new account's own before its collection joins them.
  const before = get();
  if (identity !== before.accountIdentity && before.accountIdentity !== "") before.switchAccount(identity);
  const inUse = accountIdentity(get().localCollection);
  if (inUse !== "" && inUse !== identity) get().clearSelfSlots();
  get().putCollectionInUse(collection, identity);

  // One status request at once, outside the five-second rhythm, so the header follows the read.
  void requestClientStatus().then(
    (status) => get().applyClientStatus(status),
    (error: unknown) => get().applyClientStatus(failedStatusRequest(errorText(error))),
  );

  const after = get();
  const summary = collectionSummary(snapshot, countFormat(after.preferences.language));
  const connected = after.cloudUser !== null && after.catalog !== null;
  get().setStatusMessage(
    `${summary}. ${connected ? "Dravolin sync started." : "Dravolin is still connecting."}`,
  );
  after.showToast("success", "Collection synced locally");
  set({ readingCollection: false });
  void after.uploadCollection(snapshot, summary);
}
