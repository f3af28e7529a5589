// The collection sync in the real app: the header button reads the collection from lcu-sim through
// the host, the builder offers it, the upload reaches the local cloud, and account changes in the
// client (driven through lcu-sim's control commands) switch the app's state.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { createHash } from "node:crypto";
import { access, mkdir, rm } from "node:fs/promises";
import path from "node:path";
import { createInterface } from "node:readline";
import { after, before, describe, test } from "node:test";

import { startMirrorServer } from "../../tools/catalog-server/server.mjs";
import { ROOT, catalogEnv, freshDemoFixture, isolatedMachineEnv, startApp, stopProcess, tempDir, until } from "./harness.mjs";

// The local cloud of this run (scripts/test starts one and sets DRAVOLIN_CLOUD_URL).
const cloudUrl = process.env.DRAVOLIN_CLOUD_URL ?? "";
const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";

/** Reads a document straight from the Firestore emulator, past the rules, as an operator would. */
async function firestoreDocument(documentPath) {
  const url = new URL(cloudUrl);
  const project = url.searchParams.get("project");
  const response = await fetch(
    `http://${url.hostname}:${url.searchParams.get("firestore")}/v1/projects/${project}/databases/(default)/documents/${documentPath}`,
    { headers: { Authorization: "Bearer owner" } },
  );
  return response.ok ? response.json() : undefined;
}

/** lcu-sim with its control commands on stdin; `command` resolves with the simulator's answer. */
async function startSimulator(lockfile, fixture) {
  const sim = spawn(path.join(ROOT, "build", "lcu-sim"), ["--lockfile", lockfile, "--fixture", fixture], {
    stdio: ["pipe", "pipe", "inherit"],
  });
  const answers = [];
  let waiting;
  createInterface({ input: sim.stdout }).on("line", (line) => {
    answers.push(line);
    waiting?.();
  });
  await until(() => access(lockfile).then(() => true, () => false), "lcu-sim");
  sim.command = async (line) => {
    const seen = answers.length;
    const answered = new Promise((resolve) => (waiting = resolve));
    sim.stdin.write(`${line}\n`);
    if (answers.length === seen) await answered;
    return answers.at(-1);
  };
  return sim;
}

describe("collection sync with lcu-sim", { skip: cloudUrl === "" && "no local cloud (run through scripts/test)" }, () => {
  let machine;
  let mirror;
  let sim;
  let app;
  let kestrel;

  before(async () => {
    machine = await tempDir("dravolin-sync-");
    const lockfile = path.join(machine, "League of Legends", "lockfile");
    await mkdir(path.dirname(lockfile), { recursive: true });
    // Fresh player ids: the cloud of this run has not seen these players, whatever ran before.
    kestrel = await freshDemoFixture(path.join(machine, "fixture.json"));
    mirror = await startMirrorServer({ port: 0 });
    sim = await startSimulator(lockfile, path.join(machine, "fixture.json"));
    app = await startApp({
      env: {
        ...isolatedMachineEnv(machine),
        DRAVOLIN_LCU_LOCKFILE: lockfile,
        DRAVOLIN_CLOUD_URL: cloudUrl,
        ...catalogEnv(mirror),
      },
    });
  });

  after(async () => {
    await app?.stop({ clean: true });
    await stopProcess(sim);
    mirror?.close();
    await rm(machine, { recursive: true, force: true });
  });

  const button = () =>
    app.run(`const b = document.querySelector("[data-testid=collection-button]");
             return { text: b.textContent, title: b.title, disabled: b.disabled };`);
  const toast = () => app.run(`return document.querySelector(".toast-message")?.textContent ?? null`);
  const slotPlayer = () => app.run(`return document.querySelector('[aria-label="Player source for slot 1"]')?.value ?? null`);
  // The last title seen goes into the failure, so a wrong text shows as itself.
  const waitForTitle = async (expected, what) => {
    let last = "";
    try {
      return await until(async () => {
        last = (await button()).title;
        return (typeof expected === "string" ? last === expected : expected.test(last)) && last;
      }, what);
    } catch (error) {
      error.message += ` (the button's tooltip read: ${last})`;
      throw error;
    }
  };

  test("Load Collection reads the client, the builder offers the collection and the cloud receives it", async () => {
    await waitForTitle(
      "League client is signed in as Kestrel Vale#EUW. Load Collection to import this Riot account.",
      "the signed-in account",
    );
    await until(async () => !(await button()).disabled, "the button to be enabled (cloud user and catalog)");
    assert.equal((await button()).text, "Load Collection");

    const found = await app.run(`return document.querySelector("[data-testid=collection-button]")`);
    await app.call("POST", `/element/${found[ELEMENT]}/click`, {});

    const owned = kestrel.skins.filter((skin) => skin.ownership.owned).length;
    const summary = await waitForTitle(
      new RegExp(`^Updated ${owned} skins and ${kestrel.mastery.length} mastery records for Kestrel Vale#EUW, with chromas on \\d+ skins\\. Synced Kestrel Vale#EUW\\.$`),
      "the summary and the finished upload",
    );
    assert.ok(summary);
    assert.equal((await button()).text, "Sync Collection");

    // The own collection is a player of the builder.
    const field = await app.run(`return document.querySelector('[aria-label="Player source for slot 1"]')`);
    await app.call("POST", `/element/${field[ELEMENT]}/click`, {});
    await app.call("POST", `/element/${field[ELEMENT]}/value`, { text: "Kestrel Vale#EUW\uE007" });
    await until(async () => (await slotPlayer()) === "Kestrel Vale#EUW", "slot 1 to draw from the own collection");

    const key = createHash("sha256").update(`riot:${kestrel.summoner.puuid}`).digest("hex");
    const stored = await firestoreDocument(`riotCollections/${key}`);
    assert.ok(stored, "the uploaded collection document");
    assert.equal(stored.fields.ownedSkinIds.arrayValue.values.length, owned);
  });

  test("switching the client's account swaps the app's state, and switching back restores it", async () => {
    assert.equal(await sim.command("sign-in sorrel"), "lcu-sim: signed in as sorrel (Sorrel Wren#EUW)");
    await waitForTitle(
      "League client switched to Sorrel Wren#EUW. Load Collection to use this Riot account.",
      "the switch to the second account",
    );
    assert.equal(await toast(), "League account changed");
    assert.equal(await slotPlayer(), "");
    assert.equal((await button()).text, "Load Collection");

    assert.equal(await sim.command("sign-out"), "lcu-sim: signed out");
    await waitForTitle("Sign in to the League client before loading a collection.", "the sign-out");
    assert.match(await app.run(`return document.querySelector("[data-testid=league-status]").textContent`), /Signed out/);

    assert.equal(await sim.command("sign-in kestrel"), "lcu-sim: signed in as kestrel (Kestrel Vale#EUW)");
    await waitForTitle("Loaded local Dravolin state for Kestrel Vale#EUW.", "the first account's return");
    assert.equal(await slotPlayer(), "Kestrel Vale#EUW");
    assert.equal((await button()).text, "Sync Collection");
  });
});
