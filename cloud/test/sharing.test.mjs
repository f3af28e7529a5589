import assert from "node:assert/strict";
import { after, describe, it } from "node:test";
import { closePlayers, friendCode, outcome, player, refusal, register, riotAccount } from "./support/players.mjs";

after(closePlayers);

/** Registered accounts, each owned by its own anonymous session. */
async function world(...names) {
  const entries = await Promise.all(
    names.map(async (name) => {
      const session = await player();
      const account = riotAccount(name);
      await register(session, account);
      return [name, { session, key: account.key, code: friendCode(account.key), account }];
    }),
  );
  return Object.fromEntries(entries);
}

const requestOf = (from, to) => `${from.key}_${to.key}`;

/** The actions of the Friends tab, as the interface calls them. */
const act = {
  request: (p, from, to) => p[from].session.call("createShareRequest", { requesterRiotAccountId: p[from].key, targetShareId: p[to].code }),
  requestKey: (p, from, to) =>
    p[from].session.call("createShareRequest", { requesterRiotAccountId: p[from].key, targetRiotAccountId: p[to].key }),
  accept: (p, who, from, to) => p[who].session.call("acceptShareRequest", { requestId: requestOf(p[from], p[to]) }),
  decline: (p, who, from, to) => p[who].session.call("declineShareRequest", { requestId: requestOf(p[from], p[to]) }),
  cancel: (p, who, from, to) => p[who].session.call("cancelShareRequest", { requestId: requestOf(p[from], p[to]) }),
  remove: (p, who, friend) => p[who].session.call("removeFriend", { currentRiotAccountId: p[who].key, friendRiotAccountId: p[friend].key }),
  block: (p, who, other, from, to) =>
    p[who].session.call("blockAccount", {
      blockerRiotAccountId: p[who].key,
      blockedRiotAccountId: p[other].key,
      ...(from ? { requestId: requestOf(p[from], p[to]) } : {}),
    }),
  unblock: (p, who, other) => p[who].session.call("unblockAccount", { blockerRiotAccountId: p[who].key, blockedRiotAccountId: p[other].key }),
};

function dashboard(p, who, leagueFriendAccountIds = []) {
  return p[who].session.call("loadSharingDashboard", { viewerRiotAccountId: p[who].key, leagueFriendAccountIds });
}

/** Who each person is friends with, by name, from their own dashboards. */
async function friendsOf(p, names) {
  const byKey = Object.fromEntries(Object.entries(p).map(([name, person]) => [person.key, name]));
  const result = {};
  for (const name of names) result[name] = (await dashboard(p, name)).friends.map((friend) => byKey[friend.ownerRiotAccountId]).sort();
  return result;
}

const OK = "resolved";
const sequences = [
  {
    name: "a request accepted by its target makes both sides friends",
    steps: [[OK, "request", "A", "B"], [OK, "accept", "B", "A", "B"]],
    friends: { A: ["B"], B: ["A"] },
  },
  {
    name: "a request to a League friend's key works like one by Friend Code",
    steps: [[OK, "requestKey", "A", "B"], [OK, "accept", "B", "A", "B"]],
    friends: { A: ["B"], B: ["A"] },
  },
  {
    name: "only the target accepts or declines",
    steps: [
      [OK, "request", "A", "B"],
      ["functions/permission-denied", "accept", "A", "A", "B"],
      ["functions/permission-denied", "accept", "C", "A", "B"],
      ["functions/permission-denied", "decline", "A", "A", "B"],
    ],
    friends: { A: [], B: [] },
  },
  {
    name: "only the requester cancels, and a cancelled request cannot be accepted",
    steps: [
      [OK, "request", "A", "B"],
      ["functions/permission-denied", "cancel", "B", "A", "B"],
      [OK, "cancel", "A", "A", "B"],
      ["functions/failed-precondition", "accept", "B", "A", "B"],
    ],
    friends: { A: [], B: [] },
  },
  {
    name: "after a decline the requester may ask again",
    steps: [[OK, "request", "A", "B"], [OK, "decline", "B", "A", "B"], [OK, "request", "A", "B"], [OK, "accept", "B", "A", "B"]],
    friends: { A: ["B"], B: ["A"] },
  },
  {
    name: "one pending request per pair, whichever side asks",
    steps: [[OK, "request", "A", "B"], ["functions/already-exists", "request", "A", "B"], ["functions/already-exists", "request", "B", "A"]],
    friends: { A: [], B: [] },
  },
  {
    name: "no request to oneself",
    steps: [["functions/invalid-argument", "request", "A", "A"]],
    friends: { A: [] },
  },
  {
    name: "no request to a friend",
    steps: [[OK, "request", "A", "B"], [OK, "accept", "B", "A", "B"], ["functions/already-exists", "request", "B", "A"]],
    friends: { A: ["B"], B: ["A"] },
  },
  {
    name: "removing a friend ends both sides",
    steps: [[OK, "request", "A", "B"], [OK, "accept", "B", "A", "B"], [OK, "remove", "B", "A"], ["functions/not-found", "remove", "A", "B"]],
    friends: { A: [], B: [] },
  },
  {
    name: "a block ends the friendship on both sides",
    steps: [[OK, "request", "A", "B"], [OK, "accept", "B", "A", "B"], [OK, "block", "A", "B"]],
    friends: { A: [], B: [] },
  },
  {
    name: "blocking from a request ends it, so it can no longer be accepted",
    steps: [[OK, "request", "A", "B"], [OK, "block", "B", "A", "A", "B"], ["functions/failed-precondition", "accept", "B", "A", "B"]],
    friends: { A: [], B: [] },
  },
  {
    name: "the blocked side cannot ask, and is told no more than for an unknown code",
    steps: [[OK, "block", "B", "A"], ["functions/not-found", "request", "A", "B"], ["functions/not-found", "requestKey", "A", "B"]],
    friends: { A: [], B: [] },
  },
  {
    name: "the blocking side cannot ask either until it unblocks",
    steps: [[OK, "block", "A", "B"], ["functions/failed-precondition", "request", "A", "B"], [OK, "unblock", "A", "B"], [OK, "request", "A", "B"]],
    friends: { A: [], B: [] },
  },
  {
    name: "after an unblock the other side may ask again",
    steps: [[OK, "block", "A", "B"], [OK, "unblock", "A", "B"], [OK, "request", "B", "A"], [OK, "accept", "A", "B", "A"]],
    friends: { A: ["B"], B: ["A"] },
  },
  {
    name: "unblocking someone not blocked is refused",
    steps: [["functions/not-found", "unblock", "A", "B"]],
    friends: { A: [], B: [] },
  },
];

describe("sharing state machine", () => {
  for (const sequence of sequences) {
    it(sequence.name, async () => {
      const people = await world("A", "B", "C");
      for (const [expected, action, ...names] of sequence.steps) {
        assert.equal(await outcome(act[action](people, ...names)), expected, `${action} ${names.join(" ")}`);
      }
      assert.deepEqual(await friendsOf(people, Object.keys(sequence.friends)), sequence.friends);
    });
  }

  it("answers a blocked requester exactly as it answers an unknown Friend Code", async () => {
    const people = await world("A", "B");
    await act.block(people, "B", "A");
    const refusal = async (targetShareId) => {
      try {
        await people.A.session.call("createShareRequest", { requesterRiotAccountId: people.A.key, targetShareId });
      } catch (error) {
        return [error.code, error.message];
      }
    };
    assert.deepEqual(await refusal(people.B.code), await refusal("DQ-0000-0000-0000"));
  });
});

describe("loadSharingDashboard", () => {
  it("lists requests newest first, friends and blocked accounts by name, and only unconnected League friends", async () => {
    const p = await world("Viewer", "Zed", "Ahri", "Friend", "Blocked", "Blocker", "Pending", "Candidate");
    const unregistered = riotAccount("Nobody").key;
    await act.request(p, "Zed", "Viewer");
    await act.request(p, "Ahri", "Viewer");
    await act.request(p, "Friend", "Viewer");
    await act.accept(p, "Viewer", "Friend", "Viewer");
    await act.block(p, "Viewer", "Blocked");
    await act.block(p, "Blocker", "Viewer");
    await act.request(p, "Viewer", "Pending");

    const league = ["Zed", "Friend", "Blocked", "Blocker", "Pending", "Candidate", "Viewer"].map((name) => p[name].key);
    const board = await dashboard(p, "Viewer", [...league, unregistered]);
    assert.equal(board.accountKey, p.Viewer.key);
    assert.equal(board.shareId, p.Viewer.code);
    assert.equal(board.isCloudRegistered, true);
    assert.deepEqual(board.incomingRequests.map((r) => r.requesterDisplayName), ["Ahri#EUW", "Zed#EUW"]);
    assert.equal(board.incomingRequests[0].status, "pending");
    assert.equal(board.incomingRequests[0].targetRiotAccountId, p.Viewer.key);
    // No session uid leaves the cloud: the records keep the fields, empty.
    assert.deepEqual([board.incomingRequests[0].requesterUid, board.incomingRequests[0].targetOwnerUid], ["", ""]);
    assert.match(board.incomingRequests[0].createdAt, /^\d{4}-\d\d-\d\dT.*Z$/);
    assert.deepEqual(board.outgoingRequests.map((r) => r.targetDisplayName), ["Pending#EUW"]);
    assert.deepEqual(
      board.friends.map((f) => [f.ownerRiotAccountId, f.ownerDisplayName, f.ownerUid]),
      [[p.Friend.key, "Friend#EUW", ""]],
    );
    assert.deepEqual(board.blockedAccounts.map((b) => b.blockedRiotAccountId), [p.Blocked.key]);
    assert.deepEqual(
      board.leagueFriends.map((c) => [c.accountKey, c.displayName, c.shareId]),
      [[p.Candidate.key, "Candidate#EUW", p.Candidate.code]],
    );
  });
});

describe("loadVisibleCollections", () => {
  it("shows the collections of mutual friends only, and no longer after the friendship ends", async () => {
    const p = await world("A", "B", "C");
    await act.request(p, "B", "A");
    await act.accept(p, "A", "B", "A");
    await act.request(p, "C", "A");
    const visible = async () => (await p.A.session.call("loadVisibleCollections", { viewerRiotAccountId: p.A.key })).collections;

    const [shared] = await visible();
    assert.equal((await visible()).length, 1);
    assert.equal(shared.accountKey, p.B.key);
    assert.equal(shared.ownerUid, "");
    assert.equal((await p.A.session.call("loadVisibleCollections", { viewerRiotAccountId: p.A.key })).complete, true);
    assert.equal(shared.displayName, "B#EUW");
    assert.deepEqual(shared.ownedSkinIds, [1001, 1002]);
    assert.deepEqual(shared.ownedChromaIdsBySkinId, { 1002: [1003] });
    assert.deepEqual(shared.championMasteryLevels, { 1: 7 });
    assert.match(shared.syncedAt, /Z$/);
    assert.equal((await p.B.session.call("loadVisibleCollections", { viewerRiotAccountId: p.B.key })).collections[0].accountKey, p.A.key);

    await act.remove(p, "A", "B");
    assert.deepEqual(await visible(), []);
  });
});

describe("acting for an account one does not own", () => {
  const calls = [
    ["loadSharingDashboard", (p) => ({ viewerRiotAccountId: p.A.key, leagueFriendAccountIds: [] })],
    ["loadVisibleCollections", (p) => ({ viewerRiotAccountId: p.A.key })],
    ["createShareRequest", (p) => ({ requesterRiotAccountId: p.A.key, targetShareId: p.B.code })],
    ["removeFriend", (p) => ({ currentRiotAccountId: p.A.key, friendRiotAccountId: p.B.key })],
    ["blockAccount", (p) => ({ blockerRiotAccountId: p.A.key, blockedRiotAccountId: p.B.key })],
    ["unblockAccount", (p) => ({ blockerRiotAccountId: p.A.key, blockedRiotAccountId: p.B.key })],
  ];
  for (const [name, data] of calls) {
    it(`${name} is refused`, async () => {
      const p = await world("A", "B");
      const intruder = await player();
      assert.deepEqual(await refusal(intruder.call(name, data(p))), [
        "functions/permission-denied",
        "Claim this Riot account with the League client before using it in Dravolin.",
      ]);
    });
  }

  it("every sharing call is refused to a caller who is not signed in", async () => {
    const p = await world("A", "B");
    const nobody = await player({ signedIn: false });
    for (const [name, data] of calls) assert.equal(await outcome(nobody.call(name, data(p))), "functions/unauthenticated", name);
  });
});

describe("sharing payloads", () => {
  const key = "a".repeat(64);
  const invalid = [
    ["loadSharingDashboard", { viewerRiotAccountId: "A".repeat(64), leagueFriendAccountIds: [] }],
    ["loadSharingDashboard", { viewerRiotAccountId: key, leagueFriendAccountIds: ["not-a-key"] }],
    ["loadSharingDashboard", { viewerRiotAccountId: key, leagueFriendAccountIds: Array(301).fill(key) }],
    ["loadVisibleCollections", { viewerRiotAccountId: 42 }],
    ["createShareRequest", { requesterRiotAccountId: key }],
    ["createShareRequest", { requesterRiotAccountId: key, targetShareId: "DQ-XXXX", targetRiotAccountId: key }],
    ["createShareRequest", { requesterRiotAccountId: key, targetShareId: "DQ-12-34" }],
    ["acceptShareRequest", { requestId: "../riotAccounts/x" }],
    ["declineShareRequest", { requestId: 7 }],
    ["blockAccount", { blockerRiotAccountId: key, blockedRiotAccountId: key }],
    ["blockAccount", { blockerRiotAccountId: key, blockedRiotAccountId: "b".repeat(64), requestId: `${"c".repeat(64)}_${key}` }],
    ["removeFriend", { currentRiotAccountId: key }],
  ];
  for (const [name, data] of invalid) {
    it(`${name} refuses ${JSON.stringify(data).slice(0, 90)}`, async () => {
      const session = await player();
      assert.equal(await outcome(session.call(name, data)), "functions/invalid-argument");
    });
  }
});
