// Times the Friends tab's dashboard load on the local cloud for an account with 200 Dravolin
// friends, 50 incoming requests and 200 League friends who sync with Dravolin: the whole load
// (League friends' keys, the call, the records) and its two interface-side parts alone.
// Prints figures only; it never fails on them.
//
//   scripts/cloud start        (prints DRAVOLIN_CLOUD_URL=...)
//   cd interface && DRAVOLIN_CLOUD_URL=... node node_modules/vite-node/vite-node.mjs friends/bench/dashboardLoad.bench.mjs
import { randomUUID } from "node:crypto";
import { createRequire } from "node:module";
import { createStore } from "zustand/vanilla";
import { adminDb } from "../../../cloud/test/support/admin.mjs";
import { accountKey, closePlayers, friendCode, player, sync } from "../../../cloud/test/support/players.mjs";
import { sharingDashboardFrom } from "../../cloud/model/sharingDashboard.ts";
import { leagueFriendKeys } from "../../cloud/model/leagueFriendKeys.ts";
import { createFriendsSlice } from "../friendsSlice.ts";

// The admin SDK is the cloud folder's, like the database the helpers above write with.
const { Timestamp } = createRequire(new URL("../../../cloud/package.json", import.meta.url))(
  "firebase-admin/firestore",
);

const RUNS = 15;
const FRIENDS = 200;
const REQUESTS = 50;
const LEAGUE_FRIENDS = 200;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function timings(work) {
  await work(); // the first call starts a function worker; not counted
  const times = [];
  for (let run = 0; run < RUNS; run += 1) {
    const start = performance.now();
    await work();
    times.push(performance.now() - start);
  }
  return `median ${median(times).toFixed(1)} ms, max ${Math.max(...times).toFixed(1)} ms (${RUNS} runs)`;
}

// The viewer, signed in and synced through the real functions.
const viewer = await player();
const puuid = randomUUID();
const summoner = {
  summoner_id: 1,
  puuid,
  display_name: "Viewer#EUW",
  game_name: "Viewer",
  tag_line: "EUW",
  profile_icon_id: 29,
};
await sync(viewer, { summoner });
const me = accountKey(puuid);

// Friends, requests and League friends written straight to the database.
const db = adminDb();
const now = Date.now();
const leagueList = [];
let batch = db.batch();
let pending = 0;
const write = async (path, data) => {
  batch.set(db.doc(path), data);
  pending += 1;
  if (pending >= 400) {
    await batch.commit();
    batch = db.batch();
    pending = 0;
  }
};
for (let i = 0; i < FRIENDS + REQUESTS + LEAGUE_FRIENDS; i += 1) {
  const otherPuuid = randomUUID();
  const other = accountKey(otherPuuid);
  const name = `Other ${i}#EUW`;
  await write(`riotAccounts/${other}`, {
    ownerUid: `bench-${i}`,
    riotDisplayName: name,
    shareId: friendCode(other),
  });
  if (i < FRIENDS) {
    const pair = [me, other].sort();
    await write(`friendships/${pair.join("_")}`, {
      members: pair,
      since: Timestamp.fromMillis(now - i * 1000),
    });
  } else if (i < FRIENDS + REQUESTS) {
    await write(`shareRequests/${other}_${me}`, {
      requesterUid: `bench-${i}`,
      requesterRiotAccountId: other,
      requesterDisplayName: name,
      targetOwnerUid: viewer.uid,
      targetRiotAccountId: me,
      targetDisplayName: "Viewer#EUW",
      status: "pending",
      createdAt: Timestamp.fromMillis(now - i * 1000),
      respondedAt: null,
    });
  } else {
    leagueList.push({
      puuid: otherPuuid,
      display_name: name,
      game_name: null,
      tag_line: null,
      profile_icon_id: null,
      availability: "chat",
    });
  }
}
if (pending > 0) await batch.commit();

// The interface's own load, on a store holding just what it reads.
const gateway = {
  call: async (name, data) => {
    try {
      return { ok: true, value: await viewer.call(name, data) };
    } catch (error) {
      return { ok: false, failure: { code: error.code ?? "", message: error.message ?? "" } };
    }
  },
};
const store = createStore((set, get, api) => ({
  cloudUser: { uid: viewer.uid, isAnonymous: true },
  clientStatus: { is_running: true, port: 1, install_dir: null, summoner, message: "" },
  localCollection: { summonerId: 1, puuid, displayName: "Viewer#EUW", ownedSkinIds: [] },
  catalog: { version: "15.23.1" },
  statusMessage: "",
  showToast: () => {},
  reclaimAccount: async () => {},
  ...createFriendsSlice(
    () => gateway,
    async () => leagueList,
  )(set, get, api),
}));

const loaded = await store.getState().loadSharingDashboard({ forced: true });
const board = store.getState().sharingDashboard;
if (!loaded || !board) throw new Error(`the dashboard did not load: ${store.getState().statusMessage}`);
console.log(
  `dashboard holds ${board.friends.length} friends, ${board.incomingRequests.length} requests and ` +
    `${board.leagueFriends.length} League friends`,
);
console.log(
  `whole dashboard load: ${await timings(() => store.getState().loadSharingDashboard({ forced: true }))}`,
);
console.log(
  `  League friends' keys (${LEAGUE_FRIENDS}): ${await timings(() => leagueFriendKeys(leagueList, puuid))}`,
);
const answer = await viewer.call("loadSharingDashboard", {
  viewerRiotAccountId: me,
  leagueFriendAccountIds: await leagueFriendKeys(leagueList, puuid),
});
console.log(
  `  reading the answer into records: ${await timings(async () => sharingDashboardFrom(answer, me))}`,
);
await closePlayers();
process.exit(0);
