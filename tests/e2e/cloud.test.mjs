import assert from "node:assert/strict";
import { rm } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { startMirrorServer } from "../../tools/catalog-server/server.mjs";
import { freshDemoFixture, isolatedMachineEnv, startApp, startLcuSim, stopProcess, tempDir, until } from "./harness.mjs";


// The local cloud of this run (scripts/test starts one and sets DRAVOLIN_CLOUD_URL).
const cloudUrl = process.env.DRAVOLIN_CLOUD_URL ?? "";

/** Reads a document straight from the Firestore emulator, past the rules, as an operator would. */
async function firestoreDocument(path) {
  const url = new URL(cloudUrl);
  const project = url.searchParams.get("project");
  const response = await fetch(
    `http://${url.hostname}:${url.searchParams.get("firestore")}/v1/projects/${project}/databases/(default)/documents/${path}`,
    { headers: { Authorization: "Bearer owner" } },
  );
  return response.ok ? response.json() : undefined;
}

describe("the cloud in the real app", { skip: cloudUrl === "" && "no local cloud (run through scripts/test)" }, () => {
  let mirror;
  let machine;
  let sim;
  let fixture;
  let lockfile;
  before(async () => {
    mirror = await startMirrorServer({ port: 0 });
    machine = await tempDir("dravolin-cloud-");
    lockfile = path.join(machine, "League of Legends", "lockfile");
    // A player the cloud has never seen, signed in to the simulator, which proves the account
    // with its own signed token when the app claims it.
    fixture = await freshDemoFixture(path.join(machine, "fixture.json"));
    sim = await startLcuSim({ lockfile, fixture: path.join(machine, "fixture.json") });
  });
  after(async () => {
    await stopProcess(sim);
    mirror?.close();
    await rm(machine, { recursive: true, force: true });
  });

  test("signs in anonymously, enriches the catalog from the cloud, claims the account with the client's token and uploads a collection", async () => {
    const app = await startApp({
      env: {
        ...isolatedMachineEnv(machine),
        DRAVOLIN_LCU_LOCKFILE: lockfile,
        DRAVOLIN_CLOUD_URL: cloudUrl,
        DRAVOLIN_DDRAGON_URL: mirror.ddragonUrl,
        DRAVOLIN_CDRAGON_URL: mirror.cdragonUrl,
      },
    });
    try {
      const state = () => app.run("return window.__DRAVOLIN_AUTOMATION__?.state() ?? null");
      const signedIn = await until(async () => {
        const current = await state();
        return current?.cloudUser && current.storeListSize && current.loreTags && current.catalogVersion ? current : null;
      }, "the cloud sign-in, the store list, the lore index and the catalog");
      assert.equal(signedIn.cloudUser.isAnonymous, true);
      assert.equal(signedIn.connectionSettled, true);
      assert.ok(signedIn.storeListSize > 1000, `store list of ${signedIn.storeListSize} skins`);
      assert.ok(signedIn.loreTags.includes("region:ionia"));

      const puuid = fixture.summoner.puuid;
      await until(async () => (await state())?.statusMessage.includes("Kestrel Vale#EUW"), "the client's signed-in player");
      const player = fixture.summoner;
      const snapshot = {
        summoner: {
          summoner_id: player.summonerId,
          puuid,
          display_name: "E2E Player#EUW",
          game_name: player.gameName,
          tag_line: player.tagLine,
          profile_icon_id: player.profileIconId,
        },
        owned_skin_ids: [1001, 103001],
        owned_chroma_ids_by_skin_id: { 103001: [103010] },
        champion_mastery_levels: { 1: 5, 103: 7 },
      };
      await app.runAsync(
        "const done = arguments[arguments.length - 1]; window.__DRAVOLIN_AUTOMATION__.uploadCollection(arguments[0], arguments[1]).then(() => done(true), (e) => done(String(e)));",
        snapshot,
        "Updated 2 skins and 2 mastery records for E2E Player#EUW",
      );
      const uploaded = await state();
      assert.equal(uploaded.statusMessage, "Updated 2 skins and 2 mastery records for E2E Player#EUW. Synced E2E Player#EUW.");
      assert.deepEqual(uploaded.toast, { kind: "success", message: "Sync complete" });
      assert.equal(uploaded.syncCounter, 1);
      assert.equal(uploaded.lastSyncError, null);

      const { createHash } = await import("node:crypto");
      const key = createHash("sha256").update(`riot:${puuid.toLowerCase()}`).digest("hex");
      const stored = await firestoreDocument(`riotCollections/${key}`);
      assert.equal(stored.fields.ownerUid.stringValue, signedIn.cloudUser.uid);
      assert.deepEqual(stored.fields.ownedSkinIds.arrayValue.values.map((value) => Number(value.integerValue)), [1001, 103001]);
      const account = await firestoreDocument(`riotAccounts/${key}`);
      assert.equal(account.fields.ownerUid.stringValue, signedIn.cloudUser.uid);
      // The token is a credential: nothing of it stays in the page's state or storage.
      const kept = await app.run("return JSON.stringify(window.__DRAVOLIN_AUTOMATION__.state()) + JSON.stringify({ ...localStorage })");
      assert.ok(!/eyJ[\w-]+\.eyJ/.test(kept), "no JWT in the page's state or storage");
    } finally {
      await app.stop({ clean: true });
    }
  });
});
