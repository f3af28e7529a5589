import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, describe, it } from "node:test";
import { adminDb } from "./support/admin.mjs";
import { claim, closePlayers, outcome, player, refusal, register, riotAccount, sync } from "./support/players.mjs";
import { SIMULATOR_ISSUER, forgeries, proofFor } from "./support/proofs.mjs";

after(closePlayers);

const CLAIM_NEEDED = "Claim this Riot account with the League client before using it in Dravolin.";
const PROOF_REFUSED = "The League client's proof of this Riot account was not accepted.";

/** Everything stored for an account, as the admin SDK sees it, for before/after comparisons. */
async function stored(key) {
  const db = adminDb();
  const [account, collection] = await Promise.all([db.doc(`riotAccounts/${key}`).get(), db.doc(`riotCollections/${key}`).get()]);
  return { account: account.data() ?? null, collection: collection.data() ?? null };
}

describe("claimAccount", () => {
  it("makes the caller the owner of the account its token proves and answers the stored collection", async () => {
    const first = await player();
    const account = riotAccount("Ana");
    const claimed = await claim(first, account);
    assert.equal(claimed.accountKey, account.key);
    assert.equal(claimed.collection, null);
    assert.equal(claimed.previousUseAt, null);
    assert.equal((await first.read(`riotAccounts/${account.key}`)).ownerUid, first.uid);
    await sync(first, account);

    // A new machine: a new anonymous session with the client's proof gets the account and its collection.
    const second = await player();
    const moved = await claim(second, account);
    assert.deepEqual(moved.collection.ownedSkinIds, [1001, 1002]);
    assert.deepEqual(moved.collection.ownedChromaIdsBySkinId, { 1002: [1003] });
    assert.equal(moved.collection.riotDisplayName, "Ana#EUW");
    assert.match(moved.previousUseAt, /^\d{4}-\d\d-\d\dT.*Z$/);
    assert.equal((await second.read(`riotCollections/${account.key}`)).ownerUid, second.uid);
    assert.equal(await outcome(first.read(`riotAccounts/${account.key}`)), "permission-denied");
    assert.equal(await outcome(sync(first, account)), "functions/permission-denied");

    // The change of machine is told once: claiming again from the same session says nothing.
    assert.equal((await claim(second, account)).previousUseAt, null);
    // The first machine claiming back learns that the account was used elsewhere meanwhile.
    assert.ok((await claim(first, account)).previousUseAt >= moved.previousUseAt);
  });

  it("takes the account from the token's subject, never from the puuid sent", async () => {
    const [victimSession, attacker] = [await player(), await player()];
    const victim = riotAccount("Victim");
    const own = riotAccount("Attacker");
    await register(victimSession, victim);
    const before = await stored(victim.key);
    const [code, message] = await refusal(claim(attacker, victim, proofFor(own.summoner.puuid)));
    assert.equal(code, "functions/permission-denied");
    assert.match(message, /another Riot account/);
    assert.deepEqual(await stored(victim.key), before);
  });

  for (const [name, forge] of forgeries("00000000-0000-4000-8000-000000000000").map(([n], i) => [n, i])) {
    it(`refuses a token ${name} and changes nothing`, async () => {
      const [ownerSession, attacker] = [await player(), await player()];
      const victim = riotAccount("Victim");
      await register(ownerSession, victim);
      const before = await stored(victim.key);
      const token = forgeries(victim.summoner.puuid)[forge][1];
      assert.deepEqual(await refusal(claim(attacker, victim, token)), ["functions/permission-denied", PROOF_REFUSED]);
      assert.deepEqual(await stored(victim.key), before);
      // Nor can it claim an account nobody holds yet.
      const unclaimed = riotAccount("Free");
      assert.deepEqual(await refusal(claim(attacker, unclaimed, forgeries(unclaimed.summoner.puuid)[forge][1])), ["functions/permission-denied", PROOF_REFUSED]);
      assert.deepEqual(await stored(unclaimed.key), { account: null, collection: null });
    });
  }

  it("accepts a token that expired within the minute of clock difference allowed", async () => {
    const session = await player();
    const account = riotAccount();
    const now = Math.floor(Date.now() / 1000);
    assert.equal((await claim(session, account, proofFor(account.summoner.puuid, { exp: now - 30, iat: now - 3630 }))).accountKey, account.key);
  });

  it("answers unavailable and changes nothing when the issuer's keys cannot be fetched", async () => {
    // The production issuer is trusted here too, but its keys are out of reach of this machine.
    const issuer = readFileSync(new URL("../functions/.env", import.meta.url), "utf8").match(/^RIOT_TOKEN_ISSUER=(.*)$/m)[1];
    const session = await player();
    const account = riotAccount();
    const [code] = await refusal(claim(session, account, proofFor(account.summoner.puuid, { iss: issuer })));
    assert.equal(code, "functions/unavailable");
    assert.deepEqual(await stored(account.key), { account: null, collection: null });
  });

  it("refuses an account without a puuid with a clear message", async () => {
    const session = await player();
    const account = riotAccount();
    const [code, message] = await refusal(claim(session, { summoner: { ...account.summoner, puuid: null } }, proofFor(account.summoner.puuid)));
    assert.equal(code, "functions/failed-precondition");
    assert.match(message, /no puuid/);
  });

  it("refuses a proof that is no text or far too long before verifying anything", async () => {
    const session = await player();
    const account = riotAccount();
    for (const proof of [42, null, "x".repeat(8193)]) assert.equal(await outcome(claim(session, account, proof)), "functions/invalid-argument");
  });
});

describe("every other call needs a claimed account", () => {
  it("answers one refusal for a missing and a foreign account, and works once the caller claims", async () => {
    const [owner, other] = [await player(), await player()];
    const held = riotAccount("Held");
    await register(owner, held);
    const missing = riotAccount("Missing").key;
    for (const [name, data] of [
      ["loadSharingDashboard", (key) => ({ viewerRiotAccountId: key, leagueFriendAccountIds: [] })],
      ["loadVisibleCollections", (key) => ({ viewerRiotAccountId: key })],
      ["removeFriend", (key) => ({ currentRiotAccountId: key, friendRiotAccountId: "f".repeat(64) })],
      ["blockAccount", (key) => ({ blockerRiotAccountId: key, blockedRiotAccountId: "f".repeat(64) })],
    ]) {
      const foreign = await refusal(other.call(name, data(held.key)));
      assert.deepEqual(foreign, ["functions/permission-denied", CLAIM_NEEDED], name);
      assert.deepEqual(await refusal(other.call(name, data(missing))), foreign, name);
    }
    await claim(other, held);
    assert.equal((await other.call("loadSharingDashboard", { viewerRiotAccountId: held.key, leagueFriendAccountIds: [] })).isCloudRegistered, true);
  });
});

describe("where the issuer is configured", () => {
  const require = createRequire(import.meta.url);
  const env = Object.fromEntries(
    readFileSync(new URL("../functions/.env", import.meta.url), "utf8")
      .split("\n")
      .filter((line) => /^[A-Z_]+=/.test(line))
      .map((line) => line.split(/=(.*)/s).slice(0, 2)),
  );

  it("uses the production values the README documents", () => {
    const readme = readFileSync(new URL("../../README.md", import.meta.url), "utf8");
    for (const name of ["RIOT_TOKEN_ISSUER", "RIOT_TOKEN_JWKS_URL"]) {
      const documented = readme.match(new RegExp("\\| `" + name + "` \\| `([^`]+)` \\|"));
      assert.ok(documented, `the README documents ${name}`);
      assert.equal(env[name], documented[1], name);
    }
  });

  it("trusts the simulator's key only on the emulators of a demo project", () => {
    const { simulatorTrusted } = require("../functions/lib/ownership/issuers.js");
    const cases = [
      [{ FUNCTIONS_EMULATOR: "true", GCLOUD_PROJECT: "demo-dravolin" }, true],
      [{ FUNCTIONS_EMULATOR: "true", FIREBASE_CONFIG: JSON.stringify({ projectId: "demo-x" }) }, true],
      [{ FUNCTIONS_EMULATOR: "true", GCLOUD_PROJECT: "dravolin-desktop" }, false],
      [{ FUNCTIONS_EMULATOR: "false", GCLOUD_PROJECT: "demo-dravolin" }, false],
      [{ GCLOUD_PROJECT: "demo-dravolin" }, false],
      [{ FUNCTIONS_EMULATOR: "TRUE", GCLOUD_PROJECT: "demo-dravolin" }, false],
      [{ FUNCTIONS_EMULATOR: "true", GCLOUD_PROJECT: "my-demo-project" }, false],
    ];
    for (const [environment, trusted] of cases) assert.equal(simulatorTrusted(environment), trusted, JSON.stringify(environment));
  });

  it("refuses a simulator token in a production configuration", async () => {
    const saved = { ...process.env };
    Object.assign(process.env, env, { GCLOUD_PROJECT: "dravolin-desktop" });
    delete process.env.FUNCTIONS_EMULATOR;
    try {
      const { trustedIssuers } = require("../functions/lib/ownership/issuers.js");
      const { verifyProof } = require("../functions/lib/ownership/verifyProof.js");
      const issuers = trustedIssuers(process.env);
      assert.deepEqual(issuers.map((issuer) => issuer.issuer), [env.RIOT_TOKEN_ISSUER]);
      assert.deepEqual(await verifyProof(proofFor("some-puuid"), issuers), { ok: false, code: "refused" });
      // Even a token naming the simulator's issuer finds no key to check it with.
      assert.ok(!issuers.some((issuer) => issuer.issuer === SIMULATOR_ISSUER));
    } finally {
      for (const name of Object.keys(process.env)) if (!(name in saved)) delete process.env[name];
      Object.assign(process.env, saved);
    }
  });
});
