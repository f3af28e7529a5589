import assert from "node:assert/strict";
import { after, describe, it } from "node:test";
import { closePlayers, claim, friendCode, outcome, player, refusal, register, riotAccount, sync } from "./support/players.mjs";

after(closePlayers);

describe("syncCollection", () => {
  it("stores the collection under the key computed from the summoner and names the caller its owner", async () => {
    const ana = await player();
    const account = riotAccount("Ana");
    const answer = await register(ana, account, {
      ownedSkinIds: [1001, 1002, 1001],
      ownedChromaIdsBySkinId: { 1002: [1003, 1004], 1005: [] },
      championMasteryLevels: { 1: 7, 266: 12 },
    });
    assert.equal(answer.displayName, "Ana#EUW");
    assert.equal(answer.accountKey, account.key);
    assert.equal(answer.shareId, friendCode(account.key));

    const stored = await ana.read(`riotAccounts/${account.key}`);
    assert.equal(stored.ownerUid, ana.uid);
    assert.equal(stored.shareId, friendCode(account.key));
    assert.equal(stored.riotDisplayName, "Ana#EUW");
    const collection = await ana.read(`riotCollections/${account.key}`);
    assert.equal(collection.ownerUid, ana.uid);
    assert.deepEqual(collection.ownedSkinIds, [1001, 1002]);
    assert.deepEqual(collection.ownedChromaIdsBySkinId, { 1002: [1003, 1004] });
    assert.deepEqual(collection.championMasteryLevels, { 1: 7, 266: 12 });
    assert.equal(collection.catalogVersion, "15.23.1");
    assert.equal(collection.gameName, "Ana");
    assert.equal(collection.tagLine, "EUW");
    assert.equal(collection.profileIconId, 29);
    assert.ok(collection.syncedAt.toDate() instanceof Date);
  });

  it("keys an upper-case puuid like its lower case", async () => {
    const ana = await player();
    const account = riotAccount();
    await claim(ana, account);
    const upper = await sync(ana, { summoner: { ...account.summoner, puuid: account.summoner.puuid.toUpperCase() } });
    assert.equal(upper.accountKey, account.key);
  });

  it("refuses an account the caller has not claimed with one answer, whether it exists or another session holds it", async () => {
    const [owner, other] = [await player(), await player()];
    const held = riotAccount("Held");
    await register(owner, held);
    const foreign = await refusal(sync(other, held));
    const missing = await refusal(sync(other, riotAccount("Missing")));
    assert.equal(foreign[0], "functions/permission-denied");
    assert.deepEqual(foreign, missing);
    assert.deepEqual((await owner.read(`riotCollections/${held.key}`)).ownedSkinIds, [1001, 1002]);
  });

  it("refuses an account without a puuid, which the League client cannot prove", async () => {
    const ana = await player();
    const [code, message] = await refusal(sync(ana, { summoner: { ...riotAccount().summoner, puuid: null, summoner_id: 2873410562198016 } }));
    assert.equal(code, "functions/failed-precondition");
    assert.match(message, /no puuid/);
  });

  it("refuses a caller who is not signed in", async () => {
    const nobody = await player({ signedIn: false });
    assert.equal(await outcome(sync(nobody, riotAccount())), "functions/unauthenticated");
  });

  const valid = () => ({
    appVersion: "0.5.5",
    summoner: riotAccount().summoner,
    ownedSkinIds: [1001],
    ownedChromaIdsBySkinId: {},
    championMasteryLevels: {},
    catalogVersion: "15.23.1",
  });
  const invalid = [
    ["no appVersion", (p) => delete p.appVersion],
    ["an empty appVersion", (p) => (p.appVersion = " ")],
    ["no summoner", (p) => delete p.summoner],
    ["a summoner id as text", (p) => (p.summoner.summoner_id = "123")],
    ["neither puuid nor summoner id", (p) => Object.assign(p.summoner, { puuid: null, summoner_id: 0 })],
    ["a display name of 101 characters", (p) => (p.summoner.display_name = "x".repeat(101))],
    ["a profile icon that is not a whole number", (p) => (p.summoner.profile_icon_id = 1.5)],
    ["skin ids that are text", (p) => (p.ownedSkinIds = ["1001"])],
    ["a negative skin id", (p) => (p.ownedSkinIds = [-1])],
    ["10,001 skins", (p) => (p.ownedSkinIds = Array.from({ length: 10_001 }, (_, i) => i))],
    ["a chroma map keyed by a name", (p) => (p.ownedChromaIdsBySkinId = { ahri: [1] })],
    ["a chroma list that is not a list", (p) => (p.ownedChromaIdsBySkinId = { 1001: 5 })],
    ["a chroma map that is a list", (p) => (p.ownedChromaIdsBySkinId = [[1]])],
    ["a mastery level that is negative", (p) => (p.championMasteryLevels = { 1: -2 })],
    ["a mastery level as text", (p) => (p.championMasteryLevels = { 1: "7" })],
    ["no catalog version", (p) => delete p.catalogVersion],
    ["a payload that is a list", () => []],
  ];
  for (const [name, spoil] of invalid) {
    it(`refuses ${name}`, async () => {
      const ana = await player();
      const payload = valid();
      const replaced = spoil(payload);
      const data = Array.isArray(replaced) ? replaced : payload;
      assert.equal(await outcome(ana.callRaw("syncCollection", data)), "functions/invalid-argument");
    });
  }
});
