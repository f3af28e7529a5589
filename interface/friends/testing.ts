import type { Catalog } from "../catalog/catalogTypes";
import type { FakeGateway } from "../cloud/testing/fakeGateway";
import type { LeagueFriend } from "../shell/hostRecords";
import { collectionOf, runningStatus, summonerOf } from "../shell/testing/fixtures";
import { createAppStore, readStoredState, type AppStore } from "../shell/store";
import { createFriendsSlice } from "./friendsSlice";

export const OWN_PUUID = "ahri-puuid";

/**
 * A store whose League client is signed in to the account of its ready local collection, with a
 * cloud user and a catalog: everything the Friends tab needs. `leagueFriends` stands in for the
 * host's friend list.
 */
export function readyStore(
  gateway: FakeGateway,
  leagueFriends: () => Promise<LeagueFriend[]> = () => Promise.resolve([]),
): AppStore {
  const app = createAppStore(readStoredState(), () => gateway);
  // The test's friend list replaces the host's; the rest of the store is the real one.
  app.setState(createFriendsSlice(() => gateway, leagueFriends)(app.setState, app.getState, app));
  app.setState({
    cloudUser: { uid: "uid-a", isAnonymous: true },
    catalog: { version: "15.23.1" } as Catalog,
    clientStatus: runningStatus(summonerOf(OWN_PUUID)),
    localCollection: collectionOf(OWN_PUUID),
    accountIdentity: OWN_PUUID,
  });
  return app;
}
