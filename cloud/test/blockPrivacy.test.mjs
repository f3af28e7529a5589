// A blocked player must not learn who blocked them: every channel answers the same (status and
// message) for the blocker as for a Riot account that has no Dravolin account at all.
import assert from "node:assert/strict";
import { randomUUID } from "node:crypto";
import { after, before, describe, it } from "node:test";
import { closePlayers, friendCode, player, refusal, register, riotAccount } from "./support/players.mjs";

after(closePlayers);

let blocked, blocker, unknown, third;

async function registered(name) {
  const session = await player();
  const account = riotAccount(name);
  await register(session, account);
  return { session, key: account.key, code: friendCode(account.key) };
}

before(async () => {
  [blocked, blocker, third] = await Promise.all(["Blocked", "Blocker", "Third"].map(registered));
  const key = riotAccount("Nobody").key;
  unknown = { key, code: friendCode(key) };
  await blocker.session.call("blockAccount", { blockerRiotAccountId: blocker.key, blockedRiotAccountId: blocked.key });
  // Requests between others exist for the blocker and not for the unknown account.
  await blocker.session.call("createShareRequest", { requesterRiotAccountId: blocker.key, targetRiotAccountId: third.key });
});

/** Each channel, called by the blocked player about `other` (the blocker or the unknown account). */
const channels = [
  ["reading its account document", (other) => blocked.session.read(`riotAccounts/${other.key}`)],
  ["reading its collection document", (other) => blocked.session.read(`riotCollections/${other.key}`)],
  ["a request by Friend Code", (other) => blocked.session.call("createShareRequest", { requesterRiotAccountId: blocked.key, targetShareId: other.code })],
  ["a request by account key", (other) => blocked.session.call("createShareRequest", { requesterRiotAccountId: blocked.key, targetRiotAccountId: other.key })],
  ["blocking it", (other) => blocked.session.call("blockAccount", { blockerRiotAccountId: blocked.key, blockedRiotAccountId: other.key })],
  ["unblocking it again", (other) => blocked.session.call("unblockAccount", { blockerRiotAccountId: blocked.key, blockedRiotAccountId: other.key })],
  ["removing it as a friend", (other) => blocked.session.call("removeFriend", { currentRiotAccountId: blocked.key, friendRiotAccountId: other.key })],
  ["accepting a request it would have sent", (other) => blocked.session.call("acceptShareRequest", { requestId: `${other.key}_${blocked.key}` })],
  ["accepting its request to someone else", (other) => blocked.session.call("acceptShareRequest", { requestId: `${other.key}_${third.key}` })],
  ["declining its request to someone else", (other) => blocked.session.call("declineShareRequest", { requestId: `${other.key}_${third.key}` })],
  ["cancelling its request to someone else", (other) => blocked.session.call("cancelShareRequest", { requestId: `${other.key}_${third.key}` })],
  ["finding it among League friends", async (other) => {
    const board = await blocked.session.call("loadSharingDashboard", { viewerRiotAccountId: blocked.key, leagueFriendAccountIds: [other.key] });
    return board.leagueFriends;
  }],
];

describe("a blocked player gets the same answers for the blocker as for an unknown account", () => {
  for (const [name, call] of channels) {
    it(name, async () => {
      const answer = async (other) => {
        try {
          return ["resolved", await call(other)];
        } catch (error) {
          return [error.code, error.message];
        }
      };
      assert.deepEqual(await answer(blocker), await answer(unknown));
    });
  }

  it("a request to the blocker and to an unknown code is refused with the same words", async () => {
    const toBlocker = await refusal(blocked.session.call("createShareRequest", { requesterRiotAccountId: blocked.key, targetShareId: blocker.code }));
    const toNobody = await refusal(blocked.session.call("createShareRequest", { requesterRiotAccountId: blocked.key, targetShareId: `DQ-${randomUUID().slice(0, 4).toUpperCase()}-0000-0000` }));
    assert.equal(toBlocker[0], "functions/not-found");
    assert.deepEqual(toBlocker, toNobody);
  });
});
