import type { Catalog } from "../catalog/catalogTypes";
import { claimingGateway } from "../cloud/claimingGateway";
import type { ProofSource } from "../cloud/claimOwnAccount";
import type { FakeGateway } from "../cloud/testing/fakeGateway";
import type { LeagueFriend } from "../shell/hostRecords";
import { collectionOf, runningStatus, summonerOf } from "../shell/testing/fixtures";
import { storeFromStorage } from "../app/testing/storeFixture";
import type { AppStore } from "../app/appState";
import { createFriendsSlice } from "./friendsSlice";

export const OWN_PUUID = "ahri-puuid";

/** The League client's access token in these tests. */
export const CLIENT_TOKEN = "header.claims.signature";

/**
 * A store whose League client is signed in to the account of its ready local collection, with a
 * cloud user and a catalog: everything the Friends tab needs. `leagueFriends` stands in for the
 * host's friend list and `proof` for the client's access token.
 */
export function readyStore(
  gateway: FakeGateway,
  leagueFriends: () => Promise<LeagueFriend[]> = () => Promise.resolve([]),
  proof: ProofSource = () => Promise.resolve(CLIENT_TOKEN),
): AppStore {
  const app = storeFromStorage({ cloud: gateway, proof: proof });
  // The test's friend list replaces the host's; the rest of the store is the real one, and its
  // calls claim the account when the cloud asks for it, as the store's own gateway does.
  const claiming = claimingGateway(gateway, () => app.getState().claimOwnAccount());
  app.setState(createFriendsSlice(() => claiming, leagueFriends)(app.setState, app.getState));
  app.setState({
    cloudUser: { uid: "uid-a", isAnonymous: true },
    catalog: { version: "15.23.1" } as Catalog,
    clientStatus: runningStatus(summonerOf(OWN_PUUID)),
    localCollection: collectionOf(OWN_PUUID),
    accountIdentity: OWN_PUUID,
  });
  return app;
}
