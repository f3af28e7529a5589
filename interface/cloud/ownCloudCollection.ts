import { failureSentence } from "./model/cloudTexts";
import { accountIdentity } from "../shell/persistence/accountIdentity";
import { selectActiveSummoner, selectClientIdentity } from "../shell/selectors";
import { allCurrent, createLatestAnswer, type IsCurrent } from "../shell/latestAnswer";
import type { AppStore } from "../shell/store";
import { accountKeyOf } from "./model/accountKey";
import { collectionFromCloud, ownedBy } from "./model/cloudCollection";
import type { CloudGateway } from "./cloudGateway";

/**
 * Loads the League account's own collection from the cloud whenever the client's account or the
 * cloud user changes, so a new machine starts with the collection synced elsewhere. Only
 * documents the current cloud user owns are taken; a collection already held for the account
 * stays. An answer that arrives after the account or the user changed again is dropped.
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
    const account = await gateway.readDocument(`riotAccounts/${key}`);
    const collection =
      account.ok && ownedBy(account.value, uid)
        ? await gateway.readDocument(`riotCollections/${key}`)
        : undefined;
    if (!still()) return;
    const failure = !account.ok
      ? account.failure
      : collection && !collection.ok
        ? collection.failure
        : undefined;
    if (failure) {
      store.getState().setStatusMessage(`Cloud collection check failed: ${failureSentence(failure)}`);
      return;
    }
    if (!collection?.ok || !ownedBy(collection.value, uid)) return;

    const state = store.getState();
    const summoner = selectActiveSummoner(state);
    if (!summoner || accountIdentity(state.localCollection) === identity) return;
    // Taking the collection makes this account the one in use; its own stored slots and saved
    // comps come with it, so no other account's record is ever written under its key.
    if (state.accountIdentity !== identity) state.switchAccount(identity);
    if (accountIdentity(store.getState().localCollection) === identity) return;
    const cloud = collectionFromCloud(summoner, collection.value, new Date());
    store.getState().takeCloudCollection(cloud, identity);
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
