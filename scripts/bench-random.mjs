// Random in the real app: the search runs in a worker, so the page's main thread should stay
// free while it runs. WebKit has no long-task observer; a zero-delay timer loop measures the
// longest gap between two of its turns instead, which is the longest the page could not respond.
// The gap that holds the answer's commit is the page's work to draw the filled comp. Beside each
// case, the same search runs in plain Node on the very input the app's worker got. Last, the
// memory of all the app's processes after a five-pick comp and a copy, beside the bare web-view
// program's idle on a static page (DRAVOLIN_BARE_WEBVIEW, which scripts/bench-random builds).
// The last cases put twenty friends' shared collections on the local cloud (DRAVOLIN_CLOUD_URL,
// which scripts/bench-random starts) and leave two slots to "Any Collection".
import { execFile, spawn } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { access, mkdir, rm, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import path from "node:path";

import { adminDb } from "../cloud/test/support/admin.mjs";
import { seeded } from "../interface/builder/bench/seededRandom.mjs";
import { accountKey, closePlayers, player, register, riotAccount } from "../cloud/test/support/players.mjs";
import { startMirrorServer } from "../tools/catalog-server/server.mjs";
import {
  ROOT,
  catalogEnv,
  isolatedMachineEnv,
  processIds,
  processStat,
  runningChildren,
  startApp,
  startAppWithStorage,
  stopProcess,
  storedSlot,
  tempDir,
  until,
  untilRandomReady,
} from "../tests/e2e/harness.mjs";

const { Timestamp } = createRequire(new URL("../cloud/package.json", import.meta.url))(
  "firebase-admin/firestore",
);
const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";
const FRIENDS = 20;

const args = process.argv.slice(2);
// --friends-only runs just the "Any Collection" cases.
const friendsOnly = args.includes("--friends-only");
const root = path.resolve(
  args.find((arg) => !arg.startsWith("--")) ?? path.join(ROOT, "../shared/catalog-mirror"),
);
if (!existsSync(root)) {
  console.error(`No catalog mirror at ${root}`);
  process.exit(1);
}
const RUNS = 20;
const WARM_UP = 2;

const SKINS = Object.values(
  JSON.parse(
    readFileSync(
      path.join(root, "cdragon/latest/plugins/rcp-be-lol-game-data/global/default/v1/skins.json"),
      "utf8",
    ),
  ),
).filter((skin) => !skin.isBase);

/** `size` random non-base skins, about a third of their chromas, and mastery, from one seed. */
function ownedParts(seed, size) {
  const random = seeded(seed);
  const owned = new Map();
  while (owned.size < Math.min(size, SKINS.length)) {
    const skin = SKINS[Math.floor(random() * SKINS.length)];
    owned.set(skin.id, skin);
  }
  const chromas = {};
  const mastery = {};
  for (const skin of owned.values()) {
    const some = (skin.chromas ?? []).filter(() => random() < 0.3).map((chroma) => chroma.id);
    if (some.length > 0) chromas[String(skin.id)] = some;
    mastery[String(Math.floor(skin.id / 1000))] = 1 + Math.floor(random() * 7);
  }
  return {
    ownedSkinIds: [...owned.keys()],
    ownedChromaIdsBySkinId: chromas,
    championMasteryLevels: mastery,
  };
}

/** The stored local collection of the first cases: 900 skins. */
function collection() {
  return {
    summonerId: 9001,
    puuid: "bench0000-0000-4000-8000-000000009001",
    gameName: "Bench",
    tagLine: "RND",
    profileIconId: 1,
    displayName: "Bench#RND",
    updatedAt: "2026-05-01T10:00:00.000Z",
    ...ownedParts(7, 900),
  };
}

const slot = (index) => storedSlot(index, { sourceId: "self" });

// One press. A zero-delay timer loop runs beside it; a gap between two of its turns is a stretch
// the page could not respond. The gaps while the search runs (the press's own handler included)
// and the one gap that holds putting the answer on screen are reported apart. The end is when
// the button's busy mark goes, seen by a mutation observer right after the commit that drops it.
const PRESS = `
  const done = arguments[arguments.length - 1];
  const button = [...document.querySelectorAll(".random-button")].find((b) => b.textContent === arguments[0]);
  const start = performance.now();
  let last = start;
  let longest = 0;
  let endedAt = null;
  let sawBusy = false;
  let pressCost = 0;
  const finish = (applying) => {
    observer.disconnect();
    done({
      elapsed: endedAt - start,
      longest,
      applying,
      pressCost,
      sawBusy,
      status: window.__DRAVOLIN_AUTOMATION__.state().statusMessage,
    });
  };
  const tick = () => {
    const now = performance.now();
    const gap = now - last;
    last = now;
    if (endedAt === null || now < endedAt) {
      longest = Math.max(longest, gap);
      // A search that ended before the first check never shows busy; give it a second.
      if (!sawBusy && now - start > 1000) endedAt = now;
      setTimeout(tick, 0);
    } else {
      finish(gap);
    }
  };
  const observer = new MutationObserver(() => {
    const busy = button.getAttribute("aria-busy") === "true";
    if (busy) sawBusy = true;
    else if (sawBusy && endedAt === null) endedAt = performance.now();
  });
  observer.observe(button, { attributes: true, attributeFilter: ["aria-busy"] });
  setTimeout(tick, 0);
  button.click();
  pressCost = performance.now() - start;
  if (button.getAttribute("aria-busy") === "true") sawBusy = true;`;

const click = (app, selector, text) =>
  app.run(
    "[...document.querySelectorAll(arguments[0])].find((element) => element.textContent === arguments[1]).click()",
    selector,
    text,
  );

function stats(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return {
    median: sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2,
    worst: sorted[sorted.length - 1],
  };
}

/**
 * The same search in plain Node on the input the app's worker gets for this press (read from the
 * page as packed for the worker): median and worst of RUNS.
 */
async function inNode(app) {
  const packed = await app.run("return window.__DRAVOLIN_AUTOMATION__.searchInput()");
  const file = path.join(await tempDir("dravolin-bench-random-input-"), "input.json");
  await writeFile(file, JSON.stringify(packed));
  try {
    const stdout = await new Promise((resolve, reject) =>
      execFile(
        process.execPath,
        ["node_modules/vite-node/vite-node.mjs", "builder/bench/randomSameInput.mjs", file, String(RUNS)],
        { cwd: path.join(ROOT, "interface"), maxBuffer: 1 << 20 },
        (error, out) => (error ? reject(error) : resolve(out)),
      ),
    );
    return JSON.parse(stdout.trim().split("\n").pop());
  } finally {
    await rm(path.dirname(file), { recursive: true, force: true });
  }
}

/**
 * Presses `button` ("Random" or "Best comp") RUNS times on the same board and prints the figures;
 * returns the median press to filled comp, so a second button's rows can give their ratio.
 */
async function measure(app, label, button = "Random", against = null) {
  const elapsed = [];
  const longest = [];
  const pressCost = [];
  const applying = [];
  const blocked = [];
  let status = "";
  let unseen = 0;
  let bare = null;
  for (let run = 0; run < RUNS + WARM_UP; run += 1) {
    // Reset Filters between presses, so every press searches the same comp rather than
    // "another line than the one chosen".
    await click(app, ".filter-bar button", "Reset Filters").catch(() => {});
    await restoreToggles(app);
    // The input of a measured press, as it stands just before it.
    if (run === WARM_UP && button === "Random") bare = await inNode(app);
    // The press starts on a quiet page, not during the render and paint of the steps above.
    await app.waitForIdle();
    const figure = await app.runAsync(PRESS, button);
    status = figure.status;
    if (run < WARM_UP) continue;
    if (!figure.sawBusy) unseen += 1;
    elapsed.push(figure.elapsed);
    longest.push(figure.longest);
    pressCost.push(figure.pressCost);
    applying.push(figure.applying);
    blocked.push(Math.max(figure.longest, figure.applying));
  }
  const figures = (values) => {
    const { median, worst } = stats(values);
    return `median ${median.toFixed(1)} ms, worst ${worst.toFixed(1)} ms`;
  };
  const pad = "".padEnd(44);
  const median = stats(elapsed).median;
  const row = `${label}${button === "Random" ? "" : ` — ${button}`}`;
  console.log(`${row.padEnd(44)} press to filled comp: ${figures(elapsed)} (target <= 100 ms)`);
  if (against === null)
    console.log(
      `${pad}   the same search in plain Node on the same input: median ${bare.median.toFixed(1)} ms, ` +
        `worst ${bare.worst.toFixed(1)} ms; ratio of medians ${(median / bare.median).toFixed(2)}`,
    );
  else console.log(`${pad}   ratio to Random's median on the same board: ${(median / against).toFixed(2)}`);
  console.log(`${pad} page work to draw the filled comp: ${figures(applying)} (target <= 16 ms)`);
  console.log(`${pad} longest blocked stretch of the page, press to drawn comp: ${figures(blocked)}`);
  console.log(
    `${pad}   while the search ran: ${figures(longest)}; of it the press's own handler: ${figures(pressCost)}`,
  );
  console.log(`${pad} last status: ${status}`);
  if (unseen > 0) console.log(`${"".padEnd(44)} ${unseen} presses never showed the busy button`);
  return median;
}

/** Random's rows, then "Best comp"'s on the same board beside them. */
async function measureBoth(app, label) {
  const random = await measure(app, label);
  await measure(app, label, "Best comp", random);
}

let wanted = {};
const toggleState = (app, label) =>
  app.run(
    "return [...document.querySelectorAll('.filter-bar label.toggle')].find((l) => l.textContent === arguments[0]).querySelector('input').checked",
    label,
  );
async function restoreToggles(app) {
  for (const [label, on] of Object.entries(wanted)) {
    if ((await toggleState(app, label)) !== on) await click(app, ".filter-bar label.toggle span", label);
  }
}

/** Types a player's name into a slot's player field, as a user picks one. */
async function assignPlayer(app, position, name) {
  const field = await app.run(
    'return document.querySelector(`[aria-label="Player source for slot ${arguments[0]}"]`)',
    position,
  );
  await app.call("POST", `/element/${field[ELEMENT]}/clear`, {});
  await app.call("POST", `/element/${field[ELEMENT]}/value`, {
    text: `${name}\uE007`,
  });
  await until(
    () =>
      app.run(
        'return document.querySelector(`[aria-label="Player source for slot ${arguments[0]}"]`).value === arguments[1]',
        position,
        name,
      ),
    `slot ${position} to draw from ${name}`,
  );
}

/**
 * Twenty friends of the demo client account, each a real anonymous user of the local cloud who
 * synced 300–900 skins; the friendships are written straight to the database.
 */
async function makeFriends(me) {
  const db = adminDb();
  // A cloud kept from an earlier run holds that run's friends; the figures are for twenty.
  const earlier = await db.collection("friendships").where("members", "array-contains", me).get();
  await Promise.all(earlier.docs.map((friendship) => friendship.ref.delete()));
  const names = [];
  for (let index = 0; index < FRIENDS; index += 1) {
    const name = `Friend${String(index).padStart(2, "0")}`;
    const account = riotAccount(name);
    // Each friend claims its account with a simulator token, then uploads.
    await register(
      await player(),
      account,
      ownedParts(100 + index, 300 + Math.floor((600 * index) / (FRIENDS - 1))),
    );
    const pair = [me, account.key].sort();
    await db.doc(`friendships/${pair.join("_")}`).set({ members: pair, since: Timestamp.now() });
    names.push(account.summoner.display_name);
  }
  await closePlayers();
  return names;
}

async function anyCollectionCases(env) {
  if (!process.env.DRAVOLIN_CLOUD_URL) {
    console.log("No local cloud (DRAVOLIN_CLOUD_URL): the friends' cases are skipped.");
    return;
  }
  const fixture = JSON.parse(readFileSync(path.join(ROOT, "tools", "lcu-sim", "demo-fixture.json"), "utf8"));
  const friends = await makeFriends(accountKey(fixture.summoner.puuid));
  const machine = await tempDir("dravolin-bench-random-");
  const lockfile = path.join(machine, "League of Legends", "lockfile");
  await mkdir(path.dirname(lockfile), { recursive: true });
  const sim = spawn(path.join(ROOT, "build", "lcu-sim"), ["--lockfile", lockfile], {
    stdio: ["pipe", "ignore", "inherit"],
  });
  try {
    await until(
      () =>
        access(lockfile).then(
          () => true,
          () => false,
        ),
      "lcu-sim",
    );
    const app = await startApp({
      env: {
        ...env,
        ...isolatedMachineEnv(machine),
        DRAVOLIN_LCU_LOCKFILE: lockfile,
        DRAVOLIN_CLOUD_URL: process.env.DRAVOLIN_CLOUD_URL,
      },
    });
    try {
      await until(
        () => app.run("return document.querySelector('[data-testid=collection-button]')?.disabled === false"),
        "the collection button",
      );
      const button = await app.run("return document.querySelector('[data-testid=collection-button]')");
      await app.call("POST", `/element/${button[ELEMENT]}/click`, {});
      await until(
        () => app.run(`return window.__DRAVOLIN_AUTOMATION__.state().sharedPlayers.length === ${FRIENDS}`),
        "the friends' collections",
        180_000,
      ).catch(async (error) => {
        error.message += ` (app state: ${JSON.stringify(await app.run("return window.__DRAVOLIN_AUTOMATION__.state()"))})`;
        throw error;
      });
      for (const [position, name] of [
        [1, friends[0]],
        [2, friends[10]],
        [3, friends[19]],
        [4, "Any Collection"],
        [5, "Any Collection"],
      ])
        await assignPlayer(app, position, name);
      await untilRandomReady(app);
      console.log(
        `Three friends of 300, 615 and 900 skins in slots 1-3, "Any Collection" in 4 and 5, ${FRIENDS} friends of 300-900 skins and the demo account (${fixture.skins.length} skins)`,
      );
      for (const [toggles, label] of [
        [
          { "Lane Fit": false, "Lock Lanes": true, "Within Reach": false },
          "two Any Collection, lanes locked",
        ],
        [
          { "Lane Fit": true, "Lock Lanes": true, "Within Reach": false },
          "two Any Collection, Lane Fit, lanes locked",
        ],
        [{ "Lane Fit": false, "Lock Lanes": true, "Within Reach": true }, "two Any Collection, Within Reach"],
      ]) {
        wanted = toggles;
        await measureBoth(app, label);
      }
    } finally {
      await app.stop({ clean: true });
    }
  } finally {
    await stopProcess(sim);
    await rm(machine, { recursive: true, force: true });
  }
}

const mirror = await startMirrorServer({ port: 0, root });
const env = catalogEnv(mirror);
try {
  if (!friendsOnly) await storedCollectionCases(env);
  await anyCollectionCases(env);
} finally {
  mirror.close();
}

async function storedCollectionCases(env) {
  const app = await startAppWithStorage({
    env,
    storage: {
      "dravolin:local-collection:v1": collection(),
      "dravolin:loadout:v1": [0, 1, 2, 3, 4].map(slot),
    },
  });
  try {
    await untilRandomReady(app);
    console.log(`Mirror: ${root}; one player of 900 skins in all five slots; ${RUNS} presses each`);
    const cases = [
      ["Skin", { "Lane Fit": false, "Lock Lanes": true, "Within Reach": false }, "skin mode, lanes locked"],
      [
        "Skin",
        { "Lane Fit": true, "Lock Lanes": true, "Within Reach": false },
        "skin mode, Lane Fit, lanes locked",
      ],
      ["Skin", { "Lane Fit": false, "Lock Lanes": true, "Within Reach": true }, "skin mode, Within Reach"],
      [
        "Skin",
        { "Lane Fit": true, "Lock Lanes": false, "Within Reach": false },
        "skin mode, Lane Fit, lanes free",
      ],
      [
        "Chroma",
        { "Lane Fit": false, "Lock Lanes": true, "Within Reach": false },
        "chroma mode, lanes locked",
      ],
      ["Lore", { "Lane Fit": false, "Lock Lanes": true, "Within Reach": false }, "lore mode, lanes locked"],
    ];
    for (const [mode, toggles, label] of cases) {
      wanted = toggles;
      await click(app, ".random-mode button", mode);
      await measureBoth(app, label);
    }
    await memoryRow(app);
  } finally {
    await app.stop({ clean: true });
  }
}

/** Proportional set size and resident size (KiB) of a process and every process it started. */
function treeMemory(pid) {
  const all = processIds();
  const tree = [pid];
  for (let index = 0; index < tree.length; index += 1)
    tree.push(...all.filter((other) => processStat(other)?.parent === tree[index]));
  let pss = 0;
  let rss = 0;
  const members = [];
  for (const member of tree) {
    try {
      const rollup = readFileSync(`/proc/${member}/smaps_rollup`, "utf8");
      const kib = (field) => Number(new RegExp(`^${field}:\\s+(\\d+) kB`, "m").exec(rollup)?.[1] ?? 0);
      pss += kib("Pss");
      rss += kib("Rss");
      members.push({
        name: readFileSync(`/proc/${member}/comm`, "utf8").trim(),
        pss: kib("Pss"),
      });
    } catch {
      // ended meanwhile
    }
  }
  return { pss, rss, members };
}

function mib(kib) {
  return `${(kib / 1024).toFixed(0)} MiB`;
}

/**
 * All the app's processes (the host and WebKit's web and network processes) after the comp the
 * presses left (five picks) and one copy, beside the bare program idle on a static page.
 */
async function memoryRow(app) {
  const barePath = process.env.DRAVOLIN_BARE_WEBVIEW;
  await app.run("document.querySelector('[aria-label=\"Copy selected picks\"]').click()");
  await until(
    () =>
      app.run(
        "return /^(Copied|Image clipboard failed|Copy failed)/.test(window.__DRAVOLIN_AUTOMATION__.state().statusMessage)",
      ),
    "the copy",
  );
  await app.waitForIdle();
  const [host] = runningChildren(app.driver.pid);
  const ours = treeMemory(host);
  const each = (members) => members.map(({ name, pss }) => `${name} ${mib(pss)}`).join(", ");
  let line = `Memory after a five-pick comp and a copy: app ${mib(ours.pss)} PSS (${mib(ours.rss)} resident); ${each(ours.members)}`;
  if (barePath) {
    const bare = spawn(barePath, ["messages", "1", "1"], {
      stdio: ["pipe", "pipe", "inherit"],
    });
    try {
      await new Promise((resolve, reject) => {
        bare.stdout.on("data", (chunk) => chunk.toString().includes("ready") && resolve());
        bare.once("exit", () => reject(new Error("the bare program ended before it was ready")));
      });
      const theirs = treeMemory(bare.pid);
      line += `\n${"".padEnd(44)} bare web-view program idle on a static page: ${mib(theirs.pss)} PSS (${mib(theirs.rss)} resident); ${each(theirs.members)}; ratio of PSS ${(ours.pss / theirs.pss).toFixed(2)} (target <= 1.3), of resident ${(ours.rss / theirs.rss).toFixed(2)}`;
    } finally {
      bare.stdin.end();
      await stopProcess(bare);
    }
  }
  console.log(line);
}
