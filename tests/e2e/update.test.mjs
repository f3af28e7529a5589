import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { copyFile, mkdir, readFile, readdir, readlink, rm } from "node:fs/promises";
import { createRequire } from "node:module";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { ROOT, startApp, tempDir, until } from "./harness.mjs";

// An older build (build/dravolin-update-test: version 0.0.1, trusting a throwaway key made in the
// build folder) finds build/dravolin published as the newer release on the local cloud's feed.
const OLDER_BUILD = path.join(ROOT, "build", "dravolin-update-test");
const NEWER_BUILD = path.join(ROOT, "build", "dravolin");
const KEY = path.join(ROOT, "build", "update-test-key", "update-test.key");
const NOTES = "Faster picker.\nSigned update from the local feed.";
const cloudUrl = process.env.DRAVOLIN_CLOUD_URL ?? "";

function publish() {
  const run = spawnSync(path.join(ROOT, "scripts/publish-update"), ["--key", KEY, "--notes", NOTES], {
    encoding: "utf8",
    env: { ...process.env, DRAVOLIN_CLOUD_URL: cloudUrl },
  });
  assert.equal(run.status, 0, run.stderr);
  return /^DRAVOLIN_UPDATE_URL=(.*)$/m.exec(run.stdout)[1];
}

/** Flips one byte of the stored package, as an attacker on the download path would. */
async function tamperWithPackage() {
  const requireFromCloud = createRequire(path.join(ROOT, "cloud/package.json"));
  const { getApps, initializeApp } = requireFromCloud("firebase-admin/app");
  const { getFirestore } = requireFromCloud("firebase-admin/firestore");
  const cloud = new URL(cloudUrl);
  process.env.FIRESTORE_EMULATOR_HOST = `127.0.0.1:${cloud.searchParams.get("firestore")}`;
  if (getApps().length === 0) initializeApp({ projectId: cloud.searchParams.get("project") });
  const db = getFirestore();
  const release = (await db.doc(`appReleases/linux-${arch()}`).get()).data();
  const id = new URL(release.url).searchParams.get("id");
  const part = db.doc(`appPackages/${id}/parts/0`);
  const bytes = Buffer.from((await part.get()).data().bytes);
  bytes[1000] ^= 0xff;
  await part.set({ bytes });
}

function arch() {
  return { x64: "x86_64", arm64: "aarch64" }[process.arch] ?? process.arch;
}

/** Processes whose program is `file` (the running one, not a replaced file). */
async function processesOf(file) {
  const found = [];
  for (const entry of await readdir("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    const exe = await readlink(`/proc/${entry}/exe`).catch(() => null);
    if (exe === file) found.push(Number(entry));
  }
  return found;
}

const state = (app) => app.run("return window.__DRAVOLIN_AUTOMATION__.state()");
const dialogText = (app) => app.run(`return document.querySelector("[role=dialog]")?.textContent ?? null`);
const buttons = (app) =>
  app.run(`return [...document.querySelectorAll("[role=dialog] button")].map((b) => [b.textContent, b.disabled])`);
const press = (app, label) =>
  app.run(
    `[...document.querySelectorAll("[role=dialog] button")].find((b) => b.textContent === arguments[0]).click()`,
    label,
  );

describe("signed self-update", { skip: !cloudUrl && "needs the local cloud (DRAVOLIN_CLOUD_URL)" }, () => {
  let app;
  let folder;
  let installed;
  const started = [];

  before(async () => {
    folder = await tempDir("dravolin-update-e2e-");
    installed = path.join(folder, "program", "dravolin");
    await mkdir(path.dirname(installed));
    await copyFile(OLDER_BUILD, installed);
    const feed = publish();
    await tamperWithPackage();
    app = await startApp({ binary: installed, env: { DRAVOLIN_UPDATE_URL: feed, DRAVOLIN_CLOUD_URL: cloudUrl } });
  });
  after(async () => {
    await app?.stop({ clean: true });
    for (const pid of started) {
      try {
        process.kill(pid, "SIGTERM");
      } catch {
        // already gone
      }
    }
    if (folder) await rm(folder, { recursive: true, force: true });
  });

  test("the older build offers the newer release once it has checked", async () => {
    const text = await until(() => dialogText(app), "the update dialog");
    assert.ok(text.startsWith("Update AvailableDravolin 0.5.5"), text);
    assert.ok(text.includes(NOTES), text);
    assert.equal((await state(app)).statusMessage, "Dravolin 0.5.5 is ready to install.");
    assert.deepEqual(await buttons(app), [
      ["Later", false],
      ["Update", false],
    ]);
  });

  test("a package tampered with after signing is refused and the dialog stays open", async () => {
    await press(app, "Update");
    const status = await until(async () => {
      const message = (await state(app)).statusMessage;
      return message.startsWith("Update install failed") ? message : null;
    }, "the failed install");
    assert.equal(
      status,
      "Update install failed: The update package's signature does not match its content, so it was not installed.",
    );
    assert.deepEqual((await state(app)).toast, { kind: "error", message: "Update failed" });
    assert.deepEqual(await buttons(app), [
      ["Later", false],
      ["Update", false],
    ]);
    assert.ok((await readFile(installed)).equals(await readFile(OLDER_BUILD)), "nothing was installed");
    await app.screenshot(path.join(folder, "refused.png"));
  });

  test("the intact release installs, the program ends and the new version starts", async () => {
    publish(); // the operator publishes the package again, intact
    const older = await processesOf(installed);
    assert.equal(older.length, 1, "the older build runs from the installed file");
    await press(app, "Update");
    const pids = await until(async () => {
      const running = (await processesOf(installed)).filter((pid) => !older.includes(pid));
      return running.length > 0 ? running : null;
    }, "the new version to start");
    started.push(...pids);
    assert.ok((await readFile(installed)).equals(await readFile(NEWER_BUILD)), "the new program is in place");
    // The older build has ended; its program link would now read "(deleted)".
    await until(async () => !(await processesOf(`${installed} (deleted)`)).some((pid) => older.includes(pid)) &&
      !(await processesOf(installed)).some((pid) => older.includes(pid)), "the older build to end");
  });
});
