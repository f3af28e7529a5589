// Attacks on one player's account by someone who knows its puuid (friends see it; public match
// data carries it) but cannot get the League client's proof for it. Each is refused, the victim's
// data is the same afterwards, and the victim's own proven claim from a new session still works.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { adminDb } from "./support/admin.mjs";
import { claim, closePlayers, outcome, player, register, riotAccount, sync } from "./support/players.mjs";
import { forgeries, proofFor } from "./support/proofs.mjs";

after(closePlayers);

let v; // the victim's world: its session, account, friend, harasser (blocked) and a pending requester
const requestOf = (from, to) => `${from.key}_${to.key}`;

async function registered(name) {
  const session = await player();
  const account = riotAccount(name);
  await register(session, account);
  return { session, account, key: account.key };
}

/** Everything that makes up the victim's account, read with the admin SDK. */
async function victimState() {
  const db = adminDb();
  const docs = async (query) => (await query.get()).docs.map((d) => [d.id, d.data()]).sort();
  const [account, collection] = await Promise.all([db.doc(`riotAccounts/${v.me.key}`).get(), db.doc(`riotCollections/${v.me.key}`).get()]);
  return {
    account: account.data(),
    collection: collection.data(),
    friendships: await docs(db.collection("friendships").where("members", "array-contains", v.me.key)),
    incoming: await docs(db.collection("shareRequests").where("targetRiotAccountId", "==", v.me.key)),
    outgoing: await docs(db.collection("shareRequests").where("requesterRiotAccountId", "==", v.me.key)),
    blocks: await docs(db.collection("blocks").where("blockerRiotAccountId", "==", v.me.key)),
    blockedBy: await docs(db.collection("blocks").where("blockedRiotAccountId", "==", v.me.key)),
  };
}

before(async () => {
  const [me, friend, harasser, requester] = await Promise.all(["Victim", "Friend", "Harasser", "Requester"].map(registered));
  v = { me, friend, harasser, requester };
  await friend.session.call("createShareRequest", { requesterRiotAccountId: friend.key, targetRiotAccountId: me.key });
  await me.session.call("acceptShareRequest", { requestId: requestOf(friend, me) });
  await me.session.call("blockAccount", { blockerRiotAccountId: me.key, blockedRiotAccountId: harasser.key });
  await requester.session.call("createShareRequest", { requesterRiotAccountId: requester.key, targetRiotAccountId: me.key });
});

const attacks = [
  ["upload a collection for the victim", (x) => sync(x, v.me.account, { ownedSkinIds: [1] })],
  ["claim the victim with its own account's token", async (x) => {
    const own = riotAccount("Attacker");
    return claim(x, v.me.account, proofFor(own.summoner.puuid));
  }],
  ["claim the victim with a forged token", (x) => claim(x, v.me.account, forgeries(v.me.account.summoner.puuid)[0][1])],
  ["claim the victim with no token", (x) => claim(x, v.me.account, "")],
  ["accept a request as the victim", (x) => x.call("acceptShareRequest", { requestId: requestOf(v.requester, v.me) })],
  ["decline a request as the victim", (x) => x.call("declineShareRequest", { requestId: requestOf(v.requester, v.me) })],
  ["send a request as the victim", (x) => x.call("createShareRequest", { requesterRiotAccountId: v.me.key, targetRiotAccountId: v.requester.key })],
  ["remove the victim's friend", (x) => x.call("removeFriend", { currentRiotAccountId: v.me.key, friendRiotAccountId: v.friend.key })],
  ["unblock the victim's harasser", (x) => x.call("unblockAccount", { blockerRiotAccountId: v.me.key, blockedRiotAccountId: v.harasser.key })],
  ["block the victim's friend", (x) => x.call("blockAccount", { blockerRiotAccountId: v.me.key, blockedRiotAccountId: v.friend.key })],
  ["read the victim's dashboard", (x) => x.call("loadSharingDashboard", { viewerRiotAccountId: v.me.key, leagueFriendAccountIds: [] })],
  ["read the friends' collections as the victim", (x) => x.call("loadVisibleCollections", { viewerRiotAccountId: v.me.key })],
  ["read the victim's account document", (x) => x.read(`riotAccounts/${v.me.key}`)],
  ["read the victim's collection document", (x) => x.read(`riotCollections/${v.me.key}`)],
];

describe("an attacker who knows the victim's puuid", () => {
  for (const [name, attack] of attacks) {
    it(`cannot ${name}`, async () => {
      const before = await victimState();
      const attacker = await player();
      const result = await outcome(attack(attacker));
      assert.ok(["functions/permission-denied", "permission-denied"].includes(result), `${name}: ${result}`);
      assert.deepEqual(await victimState(), before);
    });
  }

  it("cannot lock the victim out however many sessions try, and the victim's proven claim keeps its friends, requests and blocks", async () => {
    for (let session = 0; session < 4; session += 1) {
      const attacker = await player();
      await outcome(sync(attacker, v.me.account));
      await outcome(claim(attacker, v.me.account, forgeries(v.me.account.summoner.puuid)[1][1]));
    }
    assert.equal(await outcome(sync(v.me.session, v.me.account)), "resolved");

    const before = await victimState();
    const newMachine = await player();
    await claim(newMachine, v.me.account);
    const board = await newMachine.call("loadSharingDashboard", { viewerRiotAccountId: v.me.key, leagueFriendAccountIds: [] });
    assert.deepEqual(board.friends.map((f) => f.ownerRiotAccountId), [v.friend.key]);
    assert.deepEqual(board.blockedAccounts.map((b) => b.blockedRiotAccountId), [v.harasser.key]);
    assert.deepEqual(board.incomingRequests.map((r) => r.requesterRiotAccountId), [v.requester.key]);
    const after = await victimState();
    // Only the owner changed hands (with the time of the claim); every link is as it was.
    assert.equal(after.account.ownerUid, newMachine.uid);
    for (const part of ["friendships", "incoming", "outgoing", "blocks", "blockedBy"]) assert.deepEqual(after[part], before[part], part);
    // The friend still sees the victim's collection; the old session no longer acts for it.
    const visible = await v.friend.session.call("loadVisibleCollections", { viewerRiotAccountId: v.friend.key });
    assert.deepEqual(visible.collections.map((c) => c.accountKey), [v.me.key]);
    assert.equal(await outcome(sync(v.me.session, v.me.account)), "functions/permission-denied");
  });
});
