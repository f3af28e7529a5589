// The limits that remain once ownership is proven, and their counters under concurrent calls:
// pending requests per target, friend requests and blocks per account.
import assert from "node:assert/strict";
import { randomBytes } from "node:crypto";
import { after, describe, it } from "node:test";
import { adminDb } from "./support/admin.mjs";
import { closePlayers, outcome, player, refusal, register, riotAccount } from "./support/players.mjs";

after(closePlayers);

async function registered(name) {
  const session = await player();
  const account = riotAccount(name);
  await register(session, account);
  return { session, key: account.key };
}

const madeUpKey = () => randomBytes(32).toString("hex");
const tally = (outcomes) => outcomes.reduce((counts, result) => ({ ...counts, [result]: (counts[result] ?? 0) + 1 }), {});

/** Sets a rate-limit counter as if `count` calls had been made in the current window. */
function usedUp(name, subject, count) {
  return adminDb().doc(`rateLimits/${name}:${subject}`).set({ windowStart: Date.now(), count });
}

describe("pending requests per target", () => {
  it("stop at the number a dashboard lists, exactly, when the last places are raced for; an answer frees a place", async () => {
    const target = await registered("Popular");
    const requesters = await Promise.all(["R1", "R2", "R3", "R4"].map(registered));
    await adminDb().doc(`riotAccounts/${target.key}`).update({ pendingIncoming: 198 });
    const results = await Promise.all(
      requesters.map((r) => refusal(r.session.call("createShareRequest", { requesterRiotAccountId: r.key, targetRiotAccountId: target.key }))),
    );
    assert.equal(results.filter(([code]) => code === "resolved").length, 2);
    const refused = results.filter(([code]) => code !== "resolved");
    assert.deepEqual(refused, [0, 1].map(() => ["functions/resource-exhausted", "This Riot account has too many pending friend requests. Try again later."]));
    assert.equal((await adminDb().doc(`riotAccounts/${target.key}`).get()).get("pendingIncoming"), 200);

    const sent = requesters.filter((_, i) => results[i][0] === "resolved");
    await target.session.call("declineShareRequest", { requestId: `${sent[0].key}_${target.key}` });
    const waiting = requesters.find((_, i) => results[i][0] !== "resolved");
    assert.equal(await outcome(waiting.session.call("createShareRequest", { requesterRiotAccountId: waiting.key, targetRiotAccountId: target.key })), "resolved");
  });

  it("count down on accept, cancel and block as well", async () => {
    const target = await registered("Target");
    const [a, b, c] = await Promise.all(["A", "B", "C"].map(registered));
    for (const r of [a, b, c]) await r.session.call("createShareRequest", { requesterRiotAccountId: r.key, targetRiotAccountId: target.key });
    const pending = async () => (await adminDb().doc(`riotAccounts/${target.key}`).get()).get("pendingIncoming");
    assert.equal(await pending(), 3);
    await target.session.call("acceptShareRequest", { requestId: `${a.key}_${target.key}` });
    await b.session.call("cancelShareRequest", { requestId: `${b.key}_${target.key}` });
    await target.session.call("blockAccount", { blockerRiotAccountId: target.key, blockedRiotAccountId: c.key, requestId: `${c.key}_${target.key}` });
    assert.equal(await pending(), 0);
  });

  it("a blocked requester is told the target does not exist, not that it is full", async () => {
    const [target, requester] = await Promise.all(["Full", "Blocked"].map(registered));
    await target.session.call("blockAccount", { blockerRiotAccountId: target.key, blockedRiotAccountId: requester.key });
    await adminDb().doc(`riotAccounts/${target.key}`).update({ pendingIncoming: 200 });
    const [code] = await refusal(requester.session.call("createShareRequest", { requesterRiotAccountId: requester.key, targetRiotAccountId: target.key }));
    assert.equal(code, "functions/not-found");
  });
});

describe("per-account rate limits", () => {
  it("let exactly the remaining blocks through when many are raced, and a repeated block costs nothing", async () => {
    const me = await registered("Blocker");
    await usedUp("block-account", me.key, 57);
    const results = await Promise.all(
      Array.from({ length: 6 }, () => outcome(me.session.call("blockAccount", { blockerRiotAccountId: me.key, blockedRiotAccountId: madeUpKey() }))),
    );
    assert.deepEqual(tally(results), { resolved: 3, "functions/resource-exhausted": 3 });
    const blocks = await adminDb().collection("blocks").where("blockerRiotAccountId", "==", me.key).get();
    assert.equal(blocks.size, 3);
    assert.equal(await outcome(me.session.call("blockAccount", { blockerRiotAccountId: me.key, blockedRiotAccountId: blocks.docs[0].get("blockedRiotAccountId") })), "resolved");
  });

  it("let exactly the remaining friend requests through when many are raced", async () => {
    const me = await registered("Sender");
    const targets = await Promise.all(["T1", "T2", "T3", "T4"].map(registered));
    await usedUp("request-account", me.key, 58);
    const results = await Promise.all(
      targets.map((t) => outcome(me.session.call("createShareRequest", { requesterRiotAccountId: me.key, targetRiotAccountId: t.key }))),
    );
    assert.deepEqual(tally(results), { resolved: 2, "functions/resource-exhausted": 2 });
  });
});

describe("loadSharingDashboard", () => {
  it("takes at most 300 League friend keys, the number the interface trims to", async () => {
    const me = await registered("Viewer");
    const keys = Array.from({ length: 300 }, madeUpKey);
    assert.equal(await outcome(me.session.call("loadSharingDashboard", { viewerRiotAccountId: me.key, leagueFriendAccountIds: keys })), "resolved");
    assert.equal(
      await outcome(me.session.call("loadSharingDashboard", { viewerRiotAccountId: me.key, leagueFriendAccountIds: [...keys, madeUpKey()] })),
      "functions/invalid-argument",
    );
  });
});
