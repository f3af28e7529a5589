// The League install commands and local load-screen art, answered by the real app through the
// bridge, on a made-up machine: APPDATA, LOCALAPPDATA and ProgramFiles point into a temporary folder.
import assert from "node:assert/strict";
import { mkdir, readFile, rm, writeFile } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { isolatedMachineEnv, startApp, tempDir } from "./harness.mjs";

describe("League install location and load-screen art", () => {
  let app;
  let machine;
  let install;
  let settingsFile;
  let notLeague;

  before(async () => {
    machine = await tempDir("dravolin-machine-");
    install = path.join(machine, "pf", "Riot Games", "League of Legends");
    settingsFile = path.join(machine, "appdata", "Dravolin", "settings.json");
    notLeague = path.join(machine, "photos");
    await mkdir(notLeague, { recursive: true });
    app = await startApp({
      env: {
        ...isolatedMachineEnv(machine),
        DRAVOLIN_AUTOMATION_PICK_FOLDER: notLeague,
      },
    });
  });
  after(async () => {
    await app?.stop({ clean: true });
    await rm(machine, { recursive: true, force: true });
  });

  test("reports a missing install, then finds, remembers and re-reads it", async () => {
    assert.deepEqual(await app.invoke("league_install_status"), {
      ok: true,
      value: {
        found: false,
        install_dir: null,
        source: "missing",
        message: "League of Legends cannot be found in the saved or common install locations.",
      },
    });

    await mkdir(path.join(install, "Game"), { recursive: true });
    assert.deepEqual(await app.invoke("scan_league_install_location"), {
      ok: true,
      value: {
        found: true,
        install_dir: install,
        source: "scan",
        message: "League of Legends install location identified and saved.",
      },
    });
    const saved = `{\n  "league_install_dir": ${JSON.stringify(install)}\n}`;
    assert.equal(await readFile(settingsFile, "utf8"), saved);

    const status = await app.invoke("league_install_status");
    assert.equal(status.value.source, "saved");
    assert.equal(status.value.message, "League of Legends install location identified.");
  });

  test("a chosen folder that is no install is returned but not remembered", async () => {
    const before = await readFile(settingsFile, "utf8").catch(() => null);
    assert.deepEqual(await app.invoke("choose_league_install_location"), {
      ok: true,
      value: {
        found: false,
        install_dir: notLeague,
        source: "manual",
        message: "That folder does not look like a League of Legends install.",
      },
    });
    assert.equal(await readFile(settingsFile, "utf8").catch(() => null), before);
  });

  test("returns the local load-screen picture as a data URL", async () => {
    const picture = Buffer.from(Array.from({ length: 1000 }, (_, i) => (i * 37) % 256));
    const skins = path.join(install, "Game", "DATA", "FINAL", "Champions", "Ahri", "Skins");
    await mkdir(skins, { recursive: true });
    await writeFile(path.join(skins, "LoadScreen_7.jpg"), picture);

    const args = { championSlug: "Ahri", championKey: 103, skinNum: 7, loadScreenPath: "/lol-game-data/assets/none.png" };
    assert.deepEqual(await app.invoke("resolve_local_load_screen", args), {
      ok: true,
      value: `data:image/jpeg;base64,${picture.toString("base64")}`,
    });
    assert.deepEqual(await app.invoke("resolve_local_load_screen", { ...args, skinNum: 8 }), { ok: true, value: null });
    await writeFile(path.join(skins, "LoadScreen_9.jpg"), "");
    assert.deepEqual(await app.invoke("resolve_local_load_screen", { ...args, skinNum: 9 }), {
      ok: true,
      value: "data:image/jpeg;base64,",
    });

    const undecodable = await app.invoke("resolve_local_load_screen", { ...args, championKey: "103" });
    assert.equal(undecodable.ok, false);
    assert.match(undecodable.error, /championKey/);
  });
});
