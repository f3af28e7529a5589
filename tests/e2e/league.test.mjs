// The League client commands answered by the real app through the bridge, against lcu-sim serving
// its demo player. The app finds the simulator through DRAVOLIN_LCU_LOCKFILE, as it would find a
// real client's lockfile.
import assert from "node:assert/strict";
import { mkdir, readFile, rm, writeFile } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { ROOT, isolatedMachineEnv, startApp, startLcuSim, stopProcess, tempDir } from "./harness.mjs";

const NOT_FOUND = "League client lockfile was not found. Open the client, log in, then press Update collection.";

/** lcu-sim on `lockfile`, with lcu-sim's --fault rules (e.g. "friends=500+empty") and a fixture file. */
const startSimulator = (lockfile, faults = [], fixture = undefined) =>
  startLcuSim({ lockfile, fixture, args: faults.flatMap((fault) => ["--fault", fault]) });

const stopSimulator = async (sim) => {
  if (sim) await stopProcess(sim);
};

/** The app on a made-up machine whose League client is the simulator behind `lockfile`. */
const startAppFor = (machine, lockfile) =>
  startApp({ env: { ...isolatedMachineEnv(machine), DRAVOLIN_LCU_LOCKFILE: lockfile } });

describe("League client bridge", () => {
  let machine;
  let lockfile;
  let sim;
  let app;
  let fixture;

  before(async () => {
    machine = await tempDir("dravolin-league-");
    lockfile = path.join(machine, "League of Legends", "lockfile");
    await mkdir(path.dirname(lockfile), { recursive: true });
    fixture = JSON.parse(await readFile(path.join(ROOT, "tools", "lcu-sim", "demo-fixture.json"), "utf8"));
    sim = await startSimulator(lockfile);
    app = await startAppFor(machine, lockfile);
  });
  after(async () => {
    await app?.stop({ clean: true });
    await stopSimulator(sim);
    await rm(machine, { recursive: true, force: true });
  });

  test("lcu_status reports the running client and its summoner, and remembers its folder", async () => {
    const port = Number((await readFile(lockfile, "utf8")).split(":")[2]);
    const password = (await readFile(lockfile, "utf8")).split(":")[3];
    const status = await app.invoke("lcu_status");
    assert.deepEqual(status, {
      ok: true,
      value: {
        is_running: true,
        port,
        install_dir: path.dirname(lockfile),
        summoner: {
          summoner_id: fixture.summoner.summonerId,
          puuid: fixture.summoner.puuid,
          display_name: "Kestrel Vale#EUW",
          game_name: "Kestrel Vale",
          tag_line: "EUW",
          profile_icon_id: fixture.summoner.profileIconId,
        },
        message: "League client lockfile found.",
        summoner_unknown: false,
      },
    });
    assert.ok(!JSON.stringify(status).includes(password));
    const settings = JSON.parse(await readFile(path.join(machine, "appdata", "Dravolin", "settings.json"), "utf8"));
    assert.equal(settings.league_install_dir, path.dirname(lockfile));
  });

  test("sync_local_collection returns the demo player's collection", async () => {
    const result = await app.invoke("sync_local_collection");
    assert.equal(result.ok, true, JSON.stringify(result));
    const snapshot = result.value;
    // WebDriver hands objects back without their key order; the host tests check the order.
    assert.deepEqual(Object.keys(snapshot).sort(), [
      "champion_mastery_levels",
      "owned_chroma_ids_by_skin_id",
      "owned_skin_ids",
      "summoner",
    ]);
    const owned = fixture.skins.filter((skin) => skin.ownership.owned).map((skin) => skin.id);
    assert.deepEqual(snapshot.owned_skin_ids, [...new Set(owned)].sort((a, b) => a - b));
    // Chromas known only through the per-skin endpoint were fetched too.
    const [endpointSkin, answer] = Object.entries(fixture.chromas).find(([, list]) =>
      list.some((chroma) => chroma.ownership.owned),
    );
    const expected = answer.filter((c) => c.ownership.owned).map((c) => c.id).sort((a, b) => a - b);
    assert.deepEqual(snapshot.owned_chroma_ids_by_skin_id[endpointSkin], expected);
    const keys = Object.keys(snapshot.champion_mastery_levels);
    assert.equal(keys.length, new Set(fixture.mastery.map((m) => m.championId)).size);
  });

  test("league_friends lists the friends sorted by display name", async () => {
    const result = await app.invoke("league_friends");
    assert.equal(result.ok, true, JSON.stringify(result));
    const names = result.value.map((friend) => friend.display_name);
    assert.equal(names.length, fixture.friends.length);
    const bytes = (text) => Buffer.from(text, "utf8");
    assert.deepEqual(names, [...names].sort((a, b) => Buffer.compare(bytes(a), bytes(b))));
    assert.deepEqual(Object.keys(result.value[0]).sort(), [
      "availability",
      "display_name",
      "game_name",
      "profile_icon_id",
      "puuid",
      "tag_line",
    ]);
  });

  test("a client that fails or is gone gives the client's messages", async () => {
    await stopSimulator(sim);
    sim = await startSimulator(lockfile, ["friends=500+empty"]);
    assert.deepEqual(await app.invoke("league_friends"), {
      ok: false,
      error: "LCU returned 500 Internal Server Error for /lol-chat/v1/friends. ",
    });

    await stopSimulator(sim);
    const status = await app.invoke("lcu_status");
    assert.deepEqual(status.value, {
      is_running: false,
      port: null,
      install_dir: null,
      summoner: null,
      message: NOT_FOUND,
      summoner_unknown: false,
    });
    assert.deepEqual(await app.invoke("sync_local_collection"), { ok: false, error: NOT_FOUND });
  });
});

describe("League client answers that are hard to carry", () => {
  let machine;
  let sim;
  let app;

  before(async () => {
    machine = await tempDir("dravolin-league-odd-");
    const lockfile = path.join(machine, "League of Legends", "lockfile");
    await mkdir(path.dirname(lockfile), { recursive: true });
    const fixture = path.join(machine, "fixture.json");
    await writeFile(
      fixture,
      JSON.stringify({
        routes: {
          "/lol-summoner/v1/current-summoner": { status: 200, body: '{"summonerId": 1, "profileIconId": 1e400}' },
          "/lol-chat/v1/friends": { status: 500, body: "before\u0000after \u00fc", content_type: "text/plain" },
        },
      }),
    );
    sim = await startSimulator(lockfile, [], fixture);
    app = await startAppFor(machine, lockfile);
  });
  after(async () => {
    await app?.stop({ clean: true });
    await stopSimulator(sim);
    await rm(machine, { recursive: true, force: true });
  });

  test("a number too large for a double is invalid JSON, and lcu_status still answers", async () => {
    const status = await app.invoke("lcu_status");
    assert.equal(status.ok, true, status.error);
    assert.equal(status.value.is_running, true);
    assert.equal(status.value.summoner, null);
  });

  test("an error message arrives whole, NUL included", async () => {
    assert.deepEqual(await app.invoke("league_friends"), {
      ok: false,
      error: "LCU returned 500 Internal Server Error for /lol-chat/v1/friends. before\u0000after \u00fc",
    });
  });
});
