import { failureSentence } from "./model/cloudTexts";
import { accountIdentity } from "../shell/persistence/accountIdentity";
import { selectActiveSummoner, selectClientIdentity } from "../shell/selectors";
import { allCurrent, createLatestAnswer, type IsCurrent } from "../shell/latestAnswer";
import type { AppStore } from "../app/appState";
import { accountKeyOf } from "./model/accountKey";
import { collectionFromCloud, ownedBy } from "./model/cloudCollection";
import { isReadRefused } from "./model/accountClaim";
import type { CloudDocument, CloudGateway } from "./cloudGateway";
import type { CloudResult } from "./model/cloudFailure";

/**
 * The account's stored collection: read directly when this cloud user owns the account, else
 * (the read is refused alike for a missing account and for one another session holds) claimed
 * with the League client's proof, whose answer carries the collection. A new machine thus starts
 * with the collection synced elsewhere. null: nothing stored for the account.
 */
async function ownCollection(
  store: AppStore,
  gateway: CloudGateway,
  key: string,
  uid: string,
): Promise<CloudResult<CloudDocument | null>> {
  const account = await gateway.readDocument(`riotAccounts/${key}`);
  if (account.ok && ownedBy(account.value, uid)) {
    const collection = await gateway.readDocument(`riotCollections/${key}`);
    if (!collection.ok) return collection;
    return { ok: true, value: collection.value && ownedBy(collection.value, uid) ? collection.value : null };
  }
  if (!account.ok && !isReadRefused(account.failure)) return account;
  const summoner = selectActiveSummoner(store.getState());
  // An account without a puuid cannot be proven, so nothing of it is in the cloud.
  if (!summoner?.puuid) return { ok: true, value: null };
  const claimed = await store.getState().claimOwnAccount();
  return claimed.ok ? { ok: true, value: claimed.value.collection } : claimed;
}

/**
 * Loads the League account's own collection from the cloud whenever the client's account or the
 * cloud user changes. A collection already held for the account stays. An answer that arrives
 * after the account or the user changed again is dropped.
 */
export function followOwnCloudCollection(
  store: AppStore,
  gateway: CloudGateway,
  isCurrent: IsCurrent,
): () => void {
  let watched = "";
  // Each change of account or user starts a new request; older answers no longer count.
  const latest = createLatestAnswer();

  async function load(identity: string, uid: string, still: IsCurrent) {
    const key = await accountKeyOf(identity);
    const noticeBefore = store.getState().ownershipNotice;
    const collection = await ownCollection(store, gateway, key, uid);
    // A claim's "used from another installation" notice, read before the switch below clears it.
    const notice = store.getState().ownershipNotice;
    const told = notice !== null && notice !== noticeBefore ? ` ${notice}` : "";
    if (!still()) return;
    if (!collection.ok) {
      store
        .getState()
        .setStatusMessage(`Cloud collection check failed: ${failureSentence(collection.failure)}`);
      return;
    }
    if (!collection.value) return;

    const state = store.getState();
    const summoner = selectActiveSummoner(state);
    if (!summoner || accountIdentity(state.localCollection) === identity) return;
    // Taking the collection makes this account the one in use; its own stored slots and saved
    // comps come with it, so no other account's record is ever written under its key.
    if (state.accountIdentity !== identity) state.switchAccount(identity);
    if (accountIdentity(store.getState().localCollection) === identity) return;
    const cloud = collectionFromCloud(summoner, collection.value, new Date());
    store.getState().takeCloudCollection(cloud, identity);
    // The notice stays readable after the load's own status.
    if (told) store.getState().setStatusMessage(`${store.getState().statusMessage}${told}`);
  }

  function check() {
    const state = store.getState();
    const identity = selectClientIdentity(state);
    const uid = state.cloudUser?.uid ?? "";
    const key = `${uid}:${identity}`;
    if (key === watched) return;
    watched = key;
    const request = allCurrent(isCurrent, latest.begin());
    if (uid !== "" && identity !== "" && selectActiveSummoner(state)) void load(identity, uid, request);
  }

  check();
  return store.subscribe(check);
}
