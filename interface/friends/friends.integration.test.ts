/*
 * Two players on the local cloud (the real functions and rules on the Firebase emulators), each
 * with its own store and anonymous user, who are League friends: they find each other, become
 * Dravolin friends, build with each other's collections, and a block ends it. scripts/test starts
 * one local cloud per run and sets DRAVOLIN_CLOUD_URL; without it this file is skipped.
 */
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import type { Catalog } from "../catalog/catalogTypes";
import { selectPlayers } from "../builder/builderSelectors";
import { createFirebaseGateway } from "../cloud/firebaseGateway";
import { accountKeyOf } from "../cloud/model/accountKey";
import { cloudTarget } from "../cloud/model/cloudTarget";
import type { CollectionSnapshot, LeagueFriend } from "../shell/hostRecords";
import { runningStatus, summonerOf } from "../shell/testing/fixtures";
import { storeFromStorage } from "../app/testing/storeFixture";
import type { AppStore } from "../app/appState";
import { createFriendsSlice } from "./friendsSlice";
import { claimingGateway } from "../cloud/claimingGateway";
import { simulatorProof } from "../cloud/testing/simulatorProof";

const cloudUrl = process.env.DRAVOLIN_CLOUD_URL ?? "";
const run = crypto.randomUUID().slice(0, 8);

interface Player {
  readonly store: AppStore;
  readonly snapshot: CollectionSnapshot;
  readonly stop: () => void;
}

function snapshotOf(name: string, skins: number[]): CollectionSnapshot {
  return {
    summoner: summonerOf(`it-${name}-${run}`, { display_name: `${name}#EUW`, game_name: name }),
    owned_skin_ids: skins,
    owned_chroma_ids_by_skin_id: {},
    champion_mastery_levels: { "103": 5 },
  };
}

function leagueFriendOf(snapshot: CollectionSnapshot): LeagueFriend {
  return {
    puuid: snapshot.summoner.puuid ?? "",
    display_name: snapshot.summoner.display_name,
    game_name: null,
    tag_line: null,
    profile_icon_id: null,
    availability: "chat",
  };
}

/** A player with its own cloud app and store, signed in and with its collection uploaded. */
async function playerOf(snapshot: CollectionSnapshot, friendsList: () => LeagueFriend[]): Promise<Player> {
  const gateway = createFirebaseGateway(
    cloudTarget(cloudUrl, undefined),
    `friends-${snapshot.summoner.display_name}`,
  );
  const store = storeFromStorage({
    cloud: gateway,
    proof: () => simulatorProof(snapshot.summoner.puuid ?? ""),
  });
  const claiming = claimingGateway(gateway, () => store.getState().claimOwnAccount());
  store.setState(
    createFriendsSlice(
      () => claiming,
      async () => friendsList(),
    )(store.setState, store.getState),
  );
  const stop = store.getState().followCloudSignIn();
  store.setState({
    catalog: { version: "15.23.1" } as Catalog,
    clientStatus: runningStatus(snapshot.summoner),
  });
  await vi.waitFor(() => expect(store.getState().cloudUser).not.toBeNull(), { timeout: 30_000 });
  await store.getState().uploadCollection(snapshot, "Loaded");
  expect(store.getState().lastSyncError).toBeNull();
  const identity = (snapshot.summoner.puuid ?? "").toLowerCase();
  store.setState({
    accountIdentity: identity,
    localCollection: {
      summonerId: snapshot.summoner.summoner_id ?? 0,
      puuid: snapshot.summoner.puuid,
      gameName: snapshot.summoner.game_name,
      tagLine: snapshot.summoner.tag_line,
      profileIconId: snapshot.summoner.profile_icon_id,
      displayName: snapshot.summoner.display_name,
      updatedAt: new Date().toISOString(),
      ownedSkinIds: snapshot.owned_skin_ids,
      ownedChromaIdsBySkinId: {},
      championMasteryLevels: snapshot.champion_mastery_levels,
    },
  });
  return { store, snapshot, stop };
}

let ahri: Player;
let jinx: Player;

describe.skipIf(cloudUrl === "")("two League friends on the local cloud", () => {
  beforeAll(async () => {
    localStorage.clear();
    const ahriSnapshot = snapshotOf("Ahri", [103001, 103002]);
    const jinxSnapshot = snapshotOf("Jinx", [222001, 222003]);
    ahri = await playerOf(ahriSnapshot, () => [leagueFriendOf(jinxSnapshot)]);
    jinx = await playerOf(jinxSnapshot, () => [leagueFriendOf(ahriSnapshot)]);
  }, 90_000);
  afterAll(() => [ahri, jinx].forEach((player) => player?.stop()));

  it("A finds B among League friends and sends; B accepts; each builds with the other's collection", async () => {
    expect(await ahri.store.getState().loadSharingDashboard()).toBe(true);
    const dashboard = ahri.store.getState().sharingDashboard!;
    expect(dashboard).toMatchObject({
      accountKey: await accountKeyOf(`it-ahri-${run}`),
      isCloudRegistered: true,
      leagueFriends: [{ displayName: "Jinx#EUW" }],
    });
    await ahri.store.getState().sendToLeagueFriend(dashboard.leagueFriends[0]!);
    expect(ahri.store.getState()).toMatchObject({
      statusMessage: "Friend request sent to Jinx#EUW",
      sharingDashboard: { leagueFriends: [], outgoingRequests: [{ targetDisplayName: "Jinx#EUW" }] },
    });

    await jinx.store.getState().refreshFriends();
    const incoming = jinx.store.getState().sharingDashboard!.incomingRequests;
    expect(incoming).toMatchObject([{ requesterDisplayName: "Ahri#EUW", status: "pending" }]);
    await jinx.store.getState().acceptRequest(incoming[0]!);
    expect(jinx.store.getState()).toMatchObject({
      statusMessage: "Friend request accepted",
      sharingDashboard: { incomingRequests: [], friends: [{ ownerDisplayName: "Ahri#EUW" }] },
    });
    // The refresh after the action replaced the waiting row with the cloud's.
    expect(jinx.store.getState().sharingDashboard!.friends[0]!.id.startsWith("optimistic:")).toBe(false);

    await ahri.store.getState().refreshFriends();
    expect(ahri.store.getState().sharingDashboard!.friends).toMatchObject([{ ownerDisplayName: "Jinx#EUW" }]);
    const jinxPlayer = selectPlayers(ahri.store.getState()).find((player) => player.kind === "shared");
    expect(jinxPlayer?.displayName).toBe("Jinx#EUW");
    expect([...(jinxPlayer?.ownedSkinIds ?? [])]).toEqual([222001, 222003]);
  }, 90_000);

  it("a Friend Code of someone already a friend is refused before any call", async () => {
    ahri.store.getState().setFriendCodeText(jinx.store.getState().sharingDashboard!.shareId.toLowerCase());
    await ahri.store.getState().sendFriendCode();
    expect(ahri.store.getState().statusMessage).toBe("You are already Dravolin friends with Jinx#EUW.");
  });

  it("A blocks B: B leaves A's friends and A's builder players", async () => {
    const friend = ahri.store.getState().sharingDashboard!.friends[0]!;
    ahri.store.getState().askToBlock(friend);
    await ahri.store.getState().confirmBlock();
    expect(ahri.store.getState()).toMatchObject({
      statusMessage: "Riot account blocked",
      sharingDashboard: { friends: [], blockedAccounts: [{ blockedDisplayName: "Jinx#EUW" }] },
      sharedCollections: [],
    });
    expect(selectPlayers(ahri.store.getState()).some((player) => player.kind === "shared")).toBe(false);
    await jinx.store.getState().refreshFriends();
    expect(jinx.store.getState().sharedCollections).toEqual([]);
  }, 60_000);
});
