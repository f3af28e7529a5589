// Two players become Dravolin friends and build with each other's collections: two real apps with
// their own data folders, each beside its own lcu-sim signed in to one of the demo fixture's two
// accounts (Kestrel and Sorrel, League friends of each other), and one local cloud between them.
// Every step goes through clicks on the Friends tab and the builder; the automation handle is read
// only for what the page has no better check for. DRAVOLIN_SCREENSHOTS=<folder> keeps pictures of
// both Friends tabs along the way.
import assert from "node:assert/strict";
import { mkdir, readFile, rm } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { DEFAULT_MIRROR, startMirrorServer } from "../../tools/catalog-server/server.mjs";
import { catalogEnv, freshDemoFixture, isolatedMachineEnv, startApp, startLcuSim, stopProcess, tempDir, until } from "./harness.mjs";

// The local cloud of this run (scripts/test starts one and sets DRAVOLIN_CLOUD_URL).
const cloudUrl = process.env.DRAVOLIN_CLOUD_URL ?? "";
const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";
const SHOTS = process.env.DRAVOLIN_SCREENSHOTS;
const KESTREL = "Kestrel Vale#EUW";
const SORREL = "Sorrel Wren#EUW";

/** For a fixture account, the names of its owned skins of `championId` that the mirror's catalog has. */
async function ownedCatalogSkins(championId) {
  const file = path.join(DEFAULT_MIRROR, "cdragon/latest/plugins/rcp-be-lol-game-data/global/default/v1/skins.json");
  const catalog = JSON.parse(await readFile(file, "utf8"));
  return (account) =>
    account.skins
      .filter((skin) => skin.ownership.owned && !skin.isBase && skin.championId === championId && catalog[skin.id])
      .map((skin) => catalog[skin.id].name)
      .sort();
}

/** A WebDriver reference to the element the script returns. */
async function element(app, script, ...args) {
  const found = await app.run(script, ...args);
  assert.ok(found?.[ELEMENT], `no element for: ${script}`);
  return found[ELEMENT];
}

/** A real click (WebDriver scrolls the element into view and checks nothing covers it). */
async function click(app, script, ...args) {
  await app.call("POST", `/element/${await element(app, script, ...args)}/click`, {});
}

async function type(app, script, text) {
  const field = await element(app, script);
  await app.call("POST", `/element/${field}/click`, {});
  await app.call("POST", `/element/${field}/value`, { text });
}

const openTab = (app, name) =>
  click(app, "return [...document.querySelectorAll('.tab-button')].find((b) => b.textContent.trim() === arguments[0])", name);

// A panel of the Friends tab, found by its title, and the rows in it as {name, detail}.
const PANEL = `const panel = [...document.querySelectorAll(".friends-panel")]
  .find((p) => p.querySelector("h2")?.textContent === arguments[0]);`;

function panelRows(app, title) {
  return app.run(
    `${PANEL}
     return panel ? [...panel.querySelectorAll(".friend-row")].map((row) => ({
       name: row.querySelector(".friend-name").textContent,
       detail: row.querySelector(".friend-detail").textContent,
       waiting: row.classList.contains("friend-row--waiting"),
     })) : null;`,
    title,
  );
}

const panelNames = async (app, title) => (await panelRows(app, title))?.map((row) => row.name) ?? [];

/** Waits for `read` to give `expected`; the last value seen goes into the failure. */
async function waitForValue(read, expected, what) {
  let seen;
  try {
    await until(async () => {
      seen = await read();
      return JSON.stringify(seen) === JSON.stringify(expected);
    }, what);
  } catch (error) {
    error.message += ` (last seen: ${JSON.stringify(seen)})`;
    throw error;
  }
}

/** Waits for the panel called `title` to list exactly `names`. */
const waitForPanel = (app, title, names, what) => waitForValue(() => panelNames(app, title), names, what);

const clickInRow = (app, title, who, label) =>
  click(
    app,
    `${PANEL}
     const row = [...panel.querySelectorAll(".friend-row")].find((r) => r.querySelector(".friend-name").textContent === arguments[1]);
     return row && [...row.querySelectorAll("button")].find((b) => b.textContent === arguments[2] && !b.disabled);`,
    title,
    who,
    label,
  );

const statusLine = (app) => app.run("return document.querySelector('.friends-status')?.textContent ?? null");
const automationState = (app) => app.run("return window.__DRAVOLIN_AUTOMATION__.state()");
const collectionButton = (app) =>
  app.run(`const b = document.querySelector("[data-testid=collection-button]");
           return b && { title: b.title, disabled: b.disabled };`);

/** Presses the header's collection button and waits for the read and the upload to finish. */
async function loadCollection(app, riotId) {
  await until(async () => (await collectionButton(app))?.disabled === false, `${riotId}: the collection button enabled`);
  await click(app, "return document.querySelector('[data-testid=collection-button]')");
  let title = "";
  try {
    await until(async () => {
      title = (await collectionButton(app)).title;
      return title.endsWith(`Synced ${riotId}.`);
      // The first upload may wait for the local cloud to start a functions worker.
    }, `${riotId}: the collection read and uploaded`, 150_000);
  } catch (error) {
    error.message += ` (the button's tooltip read: ${title})`;
    throw error;
  }
}

/** Waits for the Friends tab to be idle after a load or an action. */
const settled = (app, what) =>
  until(
    () => app.run("return !document.querySelector('button[aria-label=\"Refresh Friends\"]')?.disabled"),
    `${what} to finish`,
  );

async function refreshFriends(app) {
  await settled(app, "the Friends tab");
  await click(app, "return document.querySelector('button[aria-label=\"Refresh Friends\"]')");
  await settled(app, "the refresh");
}

const playerSuggestions = async (app, slot) => {
  await click(app, `return document.querySelector('[aria-label="Player source for slot ${slot}"]')`);
  return until(
    () => app.run("return [...document.querySelectorAll('.suggest-menu--open .suggest-item')].map((item) => item.textContent)"),
    "the player suggestions",
  );
};

const slotPlayer = (app, slot) =>
  app.run(`return document.querySelector('[aria-label="Player source for slot ${slot}"]')?.value ?? null`);

describe("friends between two real apps", { skip: cloudUrl === "" && "no local cloud (run through scripts/test)" }, () => {
  let machine;
  let mirror;
  let fixture;
  const sims = [];
  const apps = [];
  let kestrel;
  let sorrel;

  async function startPlayer(account) {
    const home = path.join(machine, account);
    const lockfile = path.join(home, "League of Legends", "lockfile");
    sims.push(await startLcuSim({ lockfile, fixture: path.join(machine, "fixture.json"), account }));
    const app = await startApp({
      env: {
        ...isolatedMachineEnv(home),
        DRAVOLIN_LCU_LOCKFILE: lockfile,
        DRAVOLIN_CLOUD_URL: cloudUrl,
        ...catalogEnv(mirror),
      },
    });
    apps.push(app);
    return app;
  }

  before(async () => {
    machine = await tempDir("dravolin-friends-");
    fixture = await freshDemoFixture(path.join(machine, "fixture.json"));
    mirror = await startMirrorServer({ port: 0 });
    kestrel = await startPlayer("kestrel");
    sorrel = await startPlayer("sorrel");
  });

  after(async () => {
    for (const app of apps) await app.stop({ clean: true });
    for (const sim of sims) await stopProcess(sim);
    mirror?.close();
    await rm(machine, { recursive: true, force: true });
  });

  async function snapshot(app, name) {
    if (!SHOTS) return;
    await mkdir(SHOTS, { recursive: true });
    // The picture is the last frame painted: let the page paint what it shows now.
    await app.runAsync("requestAnimationFrame(() => requestAnimationFrame(arguments[arguments.length - 1]))");
    await app.screenshot(path.join(SHOTS, `friends-${name}.png`));
  }

  // Two apps, two uploads and a dozen cloud round trips: more than one test's usual share of time.
  test("A sends to a League friend, B accepts, A builds with B's collection, then blocks B", { timeout: 600_000 }, async () => {
    // Sorrel syncs first, so that Kestrel's first dashboard already finds Sorrel in the cloud.
    await loadCollection(sorrel, SORREL);
    await loadCollection(kestrel, KESTREL);

    await openTab(kestrel, "Friends");
    await waitForPanel(kestrel, "League Friends on Dravolin", [SORREL], "Sorrel among Kestrel's League friends on Dravolin");
    await settled(kestrel, "the dashboard load");
    assert.equal(await statusLine(kestrel), "Friend state is loaded");
    assert.deepEqual(await panelRows(kestrel, "League Friends on Dravolin"), [
      { name: SORREL, detail: "Available from your League friends list", waiting: false },
    ]);
    await clickInRow(kestrel, "League Friends on Dravolin", SORREL, "Send");
    await waitForPanel(kestrel, "Outgoing Requests", [SORREL], "Kestrel's outgoing request");
    await waitForPanel(kestrel, "League Friends on Dravolin", [], "Sorrel to leave the League friends");
    // The status line of the app is the collection button's tooltip.
    await until(async () => (await collectionButton(kestrel)).title === `Friend request sent to ${SORREL}`, "the sent status");

    // Sorrel's dashboard was loaded before the request existed: the refresh button brings it.
    await openTab(sorrel, "Friends");
    await refreshFriends(sorrel);
    await waitForPanel(sorrel, "Incoming Requests", [KESTREL], "Kestrel's request in Sorrel's Incoming Requests");
    assert.deepEqual(await panelRows(sorrel, "Incoming Requests"), [
      { name: KESTREL, detail: `Wants to become Dravolin friends with ${SORREL}`, waiting: false },
    ]);
    await snapshot(sorrel, "sorrel-incoming");
    await clickInRow(sorrel, "Incoming Requests", KESTREL, "Accept");
    await waitForPanel(sorrel, "Friends", [KESTREL], "Kestrel among Sorrel's friends");
    await waitForPanel(sorrel, "Incoming Requests", [], "the request to leave Incoming Requests");
    await settled(sorrel, "the accept");
    assert.equal((await collectionButton(sorrel)).title, "Friend request accepted");
    const sorrelsFriend = (await panelRows(sorrel, "Friends"))[0];
    assert.equal(sorrelsFriend.waiting, false, "the friend row is confirmed after the refresh");
    assert.match(sorrelsFriend.detail, /^Friends since \S+ \d+, \d+:\d\d/);
    await snapshot(sorrel, "sorrel-friend");

    await refreshFriends(kestrel);
    await waitForPanel(kestrel, "Friends", [SORREL], "Sorrel among Kestrel's friends");
    assert.deepEqual(await panelNames(kestrel, "Outgoing Requests"), []);
    await snapshot(kestrel, "kestrel-friend");

    // Kestrel's builder offers Sorrel's collection, and a picker for it lists Sorrel's Ahri skins
    // (the catalog's, from the mirror), not Kestrel's.
    await until(async () => (await automationState(kestrel)).sharedPlayers.includes(SORREL), "Sorrel as a builder player");
    await openTab(kestrel, "Build");
    assert.ok((await playerSuggestions(kestrel, 1)).includes(SORREL), "Sorrel among slot 1's players");
    await type(kestrel, "return document.querySelector('[aria-label=\"Player source for slot 1\"]')", `${SORREL}\uE007`);
    await until(async () => (await slotPlayer(kestrel, 1)) === SORREL, "slot 1 to draw from Sorrel's collection");
    const ahri = await ownedCatalogSkins(103);
    const sorrelsAhri = ahri(fixture.other_accounts.sorrel);
    assert.ok(sorrelsAhri.length > 0, "Sorrel owns Ahri skins of the mirror");
    assert.notDeepEqual(ahri(fixture), sorrelsAhri, "Kestrel's Ahri skins tell the two collections apart");

    // The skin-line rule would narrow the list to lines one player can complete; this checks
    // whose skins the picker offers, so it is turned off.
    const ruleToggle = "[...document.querySelectorAll('.filter-bar label.toggle')].find((label) => label.textContent === 'Dravolinistic Only')";
    await click(kestrel, `return ${ruleToggle}`);
    await until(() => kestrel.run(`return !${ruleToggle}.querySelector('input').checked`), "Dravolinistic Only off");
    await click(kestrel, "return document.querySelector('[data-slot-id=slot-1] .slot-art-open')");
    await until(() => kestrel.run("return !!document.querySelector('.skin-picker')"), "the picker");
    await type(
      kestrel,
      "const label = [...document.querySelectorAll('.filter-bar label')].find((l) => l.textContent === 'Champion'); return label && document.getElementById(label.htmlFor);",
      "Ahri",
    );
    const captions = () =>
      kestrel.run("return [...document.querySelectorAll('.skin-picker .picker-caption')].map((c) => c.textContent).sort()");
    await waitForValue(captions, sorrelsAhri, "Sorrel's Ahri skins in the picker");
    await snapshot(kestrel, "kestrel-picker");
    await click(
      kestrel,
      "return [...document.querySelectorAll('.picker-card')].find((card) => card.querySelector('.picker-caption').textContent === arguments[0])",
      sorrelsAhri[0],
    );
    await until(() => kestrel.run("return !document.querySelector('.skin-picker')"), "the picker to close");
    assert.equal(
      await kestrel.run("return document.querySelector('[data-slot-id=slot-1] .slot-skin-name').textContent"),
      sorrelsAhri[0],
    );

    // Blocking asks first; afterwards Sorrel's collection is no player of Kestrel's any more.
    await openTab(kestrel, "Friends");
    await clickInRow(kestrel, "Friends", SORREL, "Block");
    const dialog = await until(
      () => kestrel.run("const d = document.querySelector('dialog[open]'); return d && d.querySelector('h2').textContent;"),
      "the block confirmation",
    );
    assert.equal(dialog, `Block ${SORREL}?`);
    await snapshot(kestrel, "kestrel-block-confirmation");
    await click(kestrel, "return [...document.querySelectorAll('dialog[open] button')].find((b) => b.textContent === 'Block')");
    await waitForPanel(kestrel, "Blocked Accounts", [SORREL], "Sorrel among Kestrel's blocked accounts");
    await waitForPanel(kestrel, "Friends", [], "Sorrel gone from Kestrel's friends");
    // The confirmation went as soon as the cloud answered, before the refresh listed the block.
    assert.equal(await kestrel.run("return document.querySelector('dialog[open]')"), null);
    await until(async () => (await automationState(kestrel)).sharedPlayers.length === 0, "Sorrel gone from the builder players");
    await settled(kestrel, "the block");
    await snapshot(kestrel, "kestrel-blocked");

    await openTab(kestrel, "Build");
    await until(async () => (await slotPlayer(kestrel, 1)) === "", "slot 1 emptied with Sorrel's collection gone");
    assert.ok(!(await playerSuggestions(kestrel, 1)).includes(SORREL), "Sorrel no longer among slot 1's players");
  });
});
