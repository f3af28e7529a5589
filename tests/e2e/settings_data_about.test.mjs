// The Settings, Data and About tabs in the real app: the League install block with a real scan
// and a folder chosen in the (automated) dialog, preferences that survive a reload, the legal
// dialog and the donation link handed to the system's browser, and the Data tab after a failed
// and then a successful upload to the local cloud.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { chmod, mkdir, readFile, rm, writeFile } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { promisify } from "node:util";

import { ROOT, freshDemoFixture, isolatedMachineEnv, startApp, startLcuSim, stopProcess, tempDir, until } from "./harness.mjs";

const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";
const SHOTS = process.env.DRAVOLIN_SCREENSHOTS;

/** Clicks the first element a script returns, as a user would (a WebDriver click is a gesture). */
async function clickWhere(app, script, ...args) {
  const found = await app.run(script, ...args);
  assert.ok(found?.[ELEMENT], `nothing to click for: ${script}`);
  await app.call("POST", `/element/${found[ELEMENT]}/click`, {});
}

const clickButton = (app, text) =>
  clickWhere(app, "return [...document.querySelectorAll('button')].find((b) => b.textContent === arguments[0])", text);

async function openTab(app, label) {
  await until(() => app.run("return !!document.querySelector('nav')"), "the tabs");
  await clickWhere(app, "return [...document.querySelectorAll('nav button')].find((b) => b.textContent === arguments[0])", label);
  await until(() => app.run("return document.querySelector('h1.tab-heading')?.textContent === arguments[0]", label), `the ${label} tab`);
}

const toastText = (app) => app.run("return document.querySelector('.toast-message')?.textContent ?? null");

const installBlock = (app) =>
  app.run(`const block = document.querySelector(".install-block");
    return block && {
      title: block.querySelector("h2").textContent,
      pill: block.querySelector(".install-pill").textContent,
      line: block.querySelector(".install-block-line").textContent,
    };`);

async function shot(app, name) {
  if (!SHOTS) return;
  await mkdir(SHOTS, { recursive: true });
  await app.runAsync("requestAnimationFrame(() => requestAnimationFrame(arguments[arguments.length - 1]))");
  await app.screenshot(path.join(SHOTS, `${name}.png`));
}

describe("Settings tab", () => {
  let machine;
  let install;
  let app;

  before(async () => {
    machine = await tempDir("dravolin-settings-");
    // Outside every folder a scan looks in: only the folder dialog can find it.
    install = path.join(machine, "elsewhere", "League of Legends");
    app = await startApp({ env: { ...isolatedMachineEnv(machine), DRAVOLIN_AUTOMATION_PICK_FOLDER: install } });
  });
  after(async () => {
    await app?.stop({ clean: true });
    await rm(machine, { recursive: true, force: true });
  });

  test("a scan that finds nothing, then a chosen folder that is remembered", async () => {
    await openTab(app, "Settings");
    await until(async () => (await installBlock(app))?.title === "League of Legends Cannot be Found", "the install status");

    await clickButton(app, "Scan for Location");
    await until(async () => (await toastText(app)) === "League not found", "the scan's toast");
    assert.deepEqual(await installBlock(app), {
      title: "League of Legends Cannot be Found",
      pill: "Missing",
      line: "No League install was found in the common locations Dravolin checks.",
    });

    await mkdir(path.join(install, "Game"), { recursive: true });
    await clickButton(app, "Manually Identify League of Legends Install Location");
    await until(async () => (await toastText(app)) === "League location saved", "the choice's toast");
    assert.deepEqual(await installBlock(app), {
      title: "League of Legends Install Location Identified",
      pill: "Found",
      line: install,
    });
    const settings = JSON.parse(await readFile(path.join(machine, "appdata", "Dravolin", "settings.json"), "utf8"));
    assert.equal(settings.league_install_dir, install);
    await shot(app, "settings-found");
  });

  test("stored preferences survive a reload; Include Base does not", async () => {
    const checkbox = (name) =>
      `return [...document.querySelectorAll(".settings-row")].find((row) => row.querySelector(".settings-label").textContent === ${JSON.stringify(name)})?.querySelector("input")`;
    await clickWhere(app, checkbox("Show Mastery"));
    await clickWhere(app, checkbox("Include Base"));
    await clickWhere(app, "return document.querySelector('select[aria-label=Theme] option[value=sapphire]')");
    await until(() => app.run("return document.documentElement.dataset.accentTheme === 'sapphire'"), "the Sapphire theme");

    await app.reload();
    await until(() => app.run("return !!document.querySelector('nav')"), "the interface after the reload");
    await openTab(app, "Settings");
    const checked = (name) => app.run(`${checkbox(name)}?.checked`);
    assert.equal(await checked("Show Mastery"), false);
    assert.equal(await checked("Include Base"), false);
    assert.equal(await app.run("return localStorage.getItem('dravolin:show-mastery:v1')"), "false");
    assert.equal(await app.run("return document.querySelector('select[aria-label=Theme]').value"), "sapphire");
    assert.equal(await app.run("return document.documentElement.dataset.accentTheme"), "sapphire");
  });
});

// A stand-in for the system's default browser: a desktop entry made the default for web links
// that appends every URL it is given to a file.
async function fakeBrowser(home) {
  const log = path.join(home, "opened.txt");
  const script = path.join(home, "open-handler.sh");
  await writeFile(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${log}'\n`);
  await chmod(script, 0o755);
  const applications = path.join(home, "data", "applications");
  await mkdir(applications, { recursive: true });
  await writeFile(
    path.join(applications, "dravolin-test-browser.desktop"),
    `[Desktop Entry]\nType=Application\nName=Test browser\nExec=${script} %u\nMimeType=x-scheme-handler/https;\n`,
  );
  await mkdir(path.join(home, "config"), { recursive: true });
  await writeFile(
    path.join(home, "config", "mimeapps.list"),
    "[Default Applications]\nx-scheme-handler/https=dravolin-test-browser.desktop\n",
  );
  return async () => (await readFile(log, "utf8").catch(() => "")).split("\n").filter(Boolean);
}

describe("About tab", () => {
  let app;
  let opened;

  before(async () => {
    const home = await tempDir();
    opened = await fakeBrowser(home);
    app = await startApp({ home, env: { XDG_CONFIG_HOME: path.join(home, "config") } });
  });
  after(() => app?.stop({ clean: true }));

  test("the legal texts open in a dialog, and the donation page in the system's browser", async () => {
    await openTab(app, "About");
    await clickButton(app, "Terms of Service");
    const dialog = () => app.run("return document.querySelector('dialog[open] h2')?.textContent ?? null");
    await until(async () => (await dialog()) === "Dravolin Terms of Service", "the terms");
    await shot(app, "about-terms");
    await clickButton(app, "Close");
    await until(async () => (await dialog()) === null, "the dialog to close");

    const { donationUrl } = JSON.parse(await readFile(path.join(ROOT, "config", "deployment.json"), "utf8"));
    await clickButton(app, "Buy Me a Coffee ❤️");
    await until(async () => (await opened()).includes(donationUrl), "the donation page to reach the browser");
    assert.equal(await app.run("return location.href"), "dravolin://localhost/index.html");
  });
});

// The local cloud of this run (scripts/test starts one and sets DRAVOLIN_CLOUD_URL).
const cloudUrl = process.env.DRAVOLIN_CLOUD_URL ?? "";

describe("Data tab", { skip: cloudUrl === "" && "no local cloud (run through scripts/test)" }, () => {
  let mirror;
  let app;
  let machine;
  let lockfile;
  let sim;

  before(async () => {
    const { startMirrorServer } = await import("../../tools/catalog-server/server.mjs");
    mirror = await startMirrorServer({ port: 0 });
    machine = await tempDir("dravolin-data-");
    lockfile = path.join(machine, "League of Legends", "lockfile");
    app = await startApp({
      env: {
        ...isolatedMachineEnv(machine),
        DRAVOLIN_LCU_LOCKFILE: lockfile,
        DRAVOLIN_CLOUD_URL: cloudUrl,
        DRAVOLIN_DDRAGON_URL: mirror.ddragonUrl,
        DRAVOLIN_CDRAGON_URL: mirror.cdragonUrl,
      },
    });
  });
  after(async () => {
    await app?.stop({ clean: true });
    if (sim) await stopProcess(sim);
    await mirror?.close();
    await rm(machine, { recursive: true, force: true });
  });

  test("tiles without a collection, then after a failed and a successful upload", async () => {
    const tiles = () =>
      app.run(`return Object.fromEntries([...document.querySelectorAll(".data-tile")].map((tile) =>
        [tile.querySelector("dt").textContent, tile.querySelector("dd").textContent]))`);
    await openTab(app, "Data");
    await until(async () => (await tiles())["Sync service"] === "Ready", "the cloud sign-in");
    await until(() => app.run("return window.__DRAVOLIN_AUTOMATION__?.state().catalogVersion ?? null"), "the catalog");
    assert.deepEqual(await tiles(), {
      "Your collection": "Not synced",
      Client: "Offline",
      "Sync service": "Ready",
      "Riot account": "No active account",
    });

    const upload = (snapshot) =>
      app.runAsync(
        "const done = arguments[arguments.length - 1]; window.__DRAVOLIN_AUTOMATION__.uploadCollection(arguments[0], 'Read').then(() => done(true), (e) => done(String(e)));",
        snapshot,
      );
    const summoner = { summoner_id: 4343, puuid: `e2e-data-${Date.now()}`, display_name: "Data Tab#EUW", game_name: "Data Tab", tag_line: "EUW", profile_icon_id: 1 };
    // Skin ids must be numbers: the cloud refuses this payload.
    await upload({ summoner, owned_skin_ids: ["103001"], owned_chroma_ids_by_skin_id: {}, champion_mastery_levels: {} });
    await until(async () => (await tiles())["Sync service"] === "Last sync failed", "the failed upload on the tile");
    const banner = await app.run(`const b = document.querySelector(".sync-error");
      return b && { title: b.querySelector("h2").textContent, message: b.querySelector(".sync-error-message").textContent };`);
    assert.equal(banner.title, "Last sync error");
    assert.match(banner.message, /^functions\/invalid-argument: /);
    await shot(app, "data-failed");

    await clickButton(app, "Copy error");
    await until(async () => (await toastText(app)) === "Cloud error copied", "the copy toast");
    // On X11 the app itself serves the clipboard, so it is read while the app runs.
    const { lastSyncError } = await app.run("return window.__DRAVOLIN_AUTOMATION__.state()");
    const { stdout } = await promisify(execFile)("xclip", ["-o", "-selection", "clipboard"]);
    assert.equal(stdout, `[${lastSyncError.at}] ${lastSyncError.message}`);

    // An upload is stored only for an account the League client proves: the player signs in to
    // the client, whose token the app claims the account with.
    const fixture = await freshDemoFixture(path.join(machine, "fixture.json"));
    sim = await startLcuSim({ lockfile, fixture: path.join(machine, "fixture.json") });
    await until(async () => (await tiles())["Riot account"] !== "No active account", "the client's signed-in player");
    const player = { ...summoner, summoner_id: fixture.summoner.summonerId, puuid: fixture.summoner.puuid };
    await upload({ summoner: player, owned_skin_ids: [103001], owned_chroma_ids_by_skin_id: {}, champion_mastery_levels: {} });
    await until(async () => (await tiles())["Sync service"] === "Ready", "the successful upload on the tile");
    assert.equal(await app.run("return document.querySelector('.sync-error')"), null);
  });
});
