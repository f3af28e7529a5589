// Drives the real Dravolin executable through WebKitWebDriver (plain WebDriver HTTP calls). Each
// app gets its own driver, data folders and environment; run the tests under Xvfb (scripts/e2e).
import { spawn } from "node:child_process";
import { randomUUID } from "node:crypto";
import { readdirSync, readFileSync } from "node:fs";
import { access, mkdtemp, mkdir, rm, writeFile } from "node:fs/promises";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const APP_BINARY = path.join(ROOT, "build", "dravolin");
export const LCU_SIM_BINARY = path.join(ROOT, "build", "lcu-sim");

const REQUEST_TIMEOUT_MS = 30_000;

/** Polls `check` until it returns something truthy and gives that back; fails after `timeoutMs`. */
export async function until(check, what, timeoutMs = 60_000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`Timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

/**
 * A slot as the interface stores it ("dravolin:loadout:v1"): empty, with no player unless
 * `fields` says otherwise. Tests put comps into storage before a restart with it.
 */
export function storedSlot(position, fields = {}) {
  return {
    id: `slot-${position + 1}`,
    sourceId: "",
    resolvedSourceId: null,
    selectedSkinId: null,
    selectedSkinFormIndex: null,
    selectedChromaName: null,
    selectedNeedsAcquire: false,
    selectedNeedLabel: null,
    championLockId: null,
    lockChampion: false,
    lockSkin: false,
    lockLane: false,
    requireFit: false,
    ...fields,
  };
}

export async function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

export async function tempDir(prefix = "dravolin-e2e-") {
  return mkdtemp(path.join(tmpdir(), prefix));
}

export async function waitFor(check, { timeoutMs = 15_000, intervalMs = 100, what = "condition" } = {}) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    try {
      const value = await check();
      if (value) return value;
    } catch {
      // not ready yet
    }
    if (Date.now() > deadline) throw new Error(`Timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, intervalMs));
  }
}

/** The app's catalog from `mirror` (tools/catalog-server), in an English interface. */
export function catalogEnv(mirror) {
  return {
    DRAVOLIN_DDRAGON_URL: mirror.ddragonUrl,
    DRAVOLIN_CDRAGON_URL: mirror.cdragonUrl,
    LANG: "en_US.UTF-8",
    LANGUAGE: "en_US",
  };
}

/**
 * Waits until Random can be pressed on what it will search: the button is enabled, the cloud
 * connection has settled and, once signed in, the store list and lore index have arrived (a
 * search still running when they arrive starts again, which would blur a test or a timing).
 */
export async function untilRandomReady(app) {
  await until(() => app.run("return !!document.querySelector('.random-button:not([disabled])')"), "the Random button");
  await until(
    () =>
      app.run(
        "const s = window.__DRAVOLIN_AUTOMATION__?.state(); return !!s && s.connectionSettled === true && (s.cloudUser === null || (s.storeListSize !== null && s.loreTags !== null));",
      ),
    "the cloud connection, store list and lore index",
  );
}

/**
 * Environment of a made-up Windows machine inside `machine`: settings under appdata/, League
 * searched only under local/ and pf/ (no drive roots, no real lockfile).
 */
export function isolatedMachineEnv(machine) {
  return {
    APPDATA: path.join(machine, "appdata"),
    LOCALAPPDATA: path.join(machine, "local"),
    ProgramFiles: path.join(machine, "pf"),
    "ProgramFiles(x86)": "",
    SystemDrive: "",
    DRAVOLIN_LCU_LOCKFILE: "",
  };
}

/**
 * Writes the demo fixture to `file` with fresh player ids for both its accounts (also in each
 * other's friend lists) and returns it: a local cloud kept from earlier runs or used by other
 * suites then holds nothing for these players, and each app claims its player with the
 * simulator's own token.
 */
export async function freshDemoFixture(file) {
  let text = readFileSync(path.join(ROOT, "tools", "lcu-sim", "demo-fixture.json"), "utf8");
  const demo = JSON.parse(text);
  for (const summoner of [demo.summoner, demo.other_accounts.sorrel.summoner]) {
    text = text.replaceAll(summoner.puuid, randomUUID());
  }
  await writeFile(file, text);
  return JSON.parse(text);
}

/**
 * Starts lcu-sim serving `fixture` (default: the demo fixture) with `account` signed in (default:
 * the fixture's first) and resolves once its lockfile is written at `lockfile`. Stop it with
 * stopProcess; it removes the lockfile on the way out.
 */
export async function startLcuSim({ lockfile, fixture, account, args = [] }) {
  await mkdir(path.dirname(lockfile), { recursive: true });
  const argv = [
    "--lockfile",
    lockfile,
    ...(fixture ? ["--fixture", fixture] : []),
    ...(account ? ["--account", account] : []),
  ];
  const sim = spawn(LCU_SIM_BINARY, [...argv, ...args], { stdio: ["ignore", "ignore", "pipe"] });
  const errors = [];
  sim.stderr.on("data", (chunk) => errors.push(chunk.toString()));
  await until(async () => {
    if (sim.exitCode !== null) throw new Error(`lcu-sim ended with ${sim.exitCode}: ${errors.join("")}`);
    return access(lockfile).then(
      () => true,
      () => false,
    );
  }, "lcu-sim's lockfile");
  return sim;
}

/** SIGTERM, then SIGKILL if the process is still there after a few seconds. */
export async function stopProcess(child, graceMs = 5_000) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const exited = new Promise((resolve) => child.once("exit", resolve));
  child.kill("SIGTERM");
  const timer = setTimeout(() => child.kill("SIGKILL"), graceMs);
  await exited;
  clearTimeout(timer);
}

/**
 * A process's state, parent and processor time so far (ms, at the usual 100 ticks a second), read
 * from /proc; null once it is gone.
 */
export function processStat(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    // The fields after the command name, which is in parentheses and may itself hold them.
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return { state: fields[0], parent: Number(fields[1]), cpuMs: (Number(fields[11]) + Number(fields[12])) * 10 };
  } catch {
    return null;
  }
}

/** The ids of the machine's processes. */
export function processIds() {
  return readdirSync("/proc")
    .filter((entry) => /^\d+$/.test(entry))
    .map(Number);
}

const running = (pid) => {
  const stat = processStat(pid);
  return stat !== null && stat.state !== "Z";
};

/** The processes `pid` started that still run. */
export function runningChildren(pid) {
  return processIds().filter((child) => processStat(child)?.parent === pid && running(child));
}

/** Waits until every one of `pids` has ended, killing what is left after `graceMs`. */
async function awaitEnd(pids, graceMs = 10_000) {
  const deadline = Date.now() + graceMs;
  while (pids.some(running)) {
    if (Date.now() > deadline) {
      for (const pid of pids.filter(running)) {
        try {
          process.kill(pid, "SIGKILL");
        } catch {
          // ended just now
        }
      }
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

class WebDriverError extends Error {
  constructor(status, value) {
    super(`WebDriver ${status}: ${value?.error ?? ""} ${value?.message ?? ""}`.trim());
    this.value = value;
  }
}

async function request(base, method, route, body) {
  const response = await fetch(base + route, {
    method,
    headers: body === undefined ? undefined : { "content-type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(REQUEST_TIMEOUT_MS),
  });
  const json = await response.json();
  if (!response.ok) throw new WebDriverError(response.status, json.value);
  return json.value;
}

/**
 * Starts the app with its own data folders and `env` added to the environment. `home` reuses the
 * data folders of an earlier run (to check what survives a restart); `binary` runs another
 * executable than build/dravolin.
 */
export async function startApp({ env = {}, home, binary = APP_BINARY } = {}) {
  const base = home ?? (await tempDir());
  const dataHome = path.join(base, "data");
  const cacheHome = path.join(base, "cache");
  await mkdir(dataHome, { recursive: true });
  await mkdir(cacheHome, { recursive: true });
  const port = await freePort();
  const output = [];
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], {
    env: {
      ...process.env,
      XDG_DATA_HOME: dataHome,
      XDG_CACHE_HOME: cacheHome,
      APPDATA: path.join(base, "appdata"),
      DRAVOLIN_AUTOMATION: "1",
      // No update feed unless a test brings one: a closed loopback port fails the launch's update
      // check at once, instead of whenever a lookup of the real feed's host gives up.
      DRAVOLIN_UPDATE_URL: "http://127.0.0.1:9/appUpdate",
      ...env,
    },
    stdio: ["ignore", "pipe", "pipe"],
  });
  driver.stdout.on("data", (chunk) => output.push(chunk.toString()));
  driver.stderr.on("data", (chunk) => output.push(chunk.toString()));
  const driverUrl = `http://127.0.0.1:${port}`;
  try {
    await waitFor(() => request(driverUrl, "GET", "/status").then((v) => v.ready), {
      what: "WebKitWebDriver",
    });
    const session = await request(driverUrl, "POST", "/session", {
      capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary, args: [] } } },
    });
    const app = new App(driverUrl, session.sessionId, driver, base, dataHome, output);
    await waitFor(() => app.run("return document.readyState === 'complete' && !!window.__DRAVOLIN__"), {
      what: "the interface to load",
    });
    return app;
  } catch (error) {
    driver.kill("SIGKILL");
    // A request that timed out rejects with a DOMException, whose message cannot be added to.
    throw new Error(`${error.message}\n--- app and driver output ---\n${output.join("")}`, { cause: error });
  }
}

/**
 * Starts the app on data folders that already hold `storage` (key → value, stored as JSON text
 * as the interface stores it). A first run writes the values once its launch has written every
 * preference of its own; the app then starts again on the same folders.
 */
export async function startAppWithStorage({ storage, ...options }) {
  const seed = await startApp(options);
  try {
    await until(() => seed.run("return !!window.__DRAVOLIN_AUTOMATION__"), "the launch");
    await seed.run(
      "for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, JSON.stringify(value));",
      storage,
    );
  } finally {
    await seed.stop();
  }
  return startApp({ ...options, home: seed.home });
}

export class App {
  constructor(driverUrl, sessionId, driver, home, dataHome, output) {
    this.driverUrl = driverUrl;
    this.sessionUrl = `/session/${sessionId}`;
    this.driver = driver;
    this.home = home;
    this.dataHome = dataHome;
    this.output = output;
  }

  /** WebDriver call relative to the session. */
  call(method, route, body) {
    return request(this.driverUrl, method, this.sessionUrl + route, body);
  }

  /** Runs a synchronous script in the page; `return` gives the value. */
  run(script, ...args) {
    return this.call("POST", "/execute/sync", { script, args });
  }

  /**
   * Runs `script` (with `args`) in the page, reloads it, and resolves once the new page has
   * loaded. A call that meets the old page's unload fails with "no such frame"; that is the reload
   * under way, not a failure, so the wait asks again.
   */
  async reload(script = "", ...args) {
    const duringUnload = (error) => error instanceof WebDriverError && /unload|no such frame/i.test(error.message);
    const tolerant = (call) => call.catch((error) => (duringUnload(error) ? false : Promise.reject(error)));
    await tolerant(this.run(`${script}\nwindow.__dravolinStalePage = true; location.reload();`, ...args));
    await until(
      () => tolerant(this.run("return !window.__dravolinStalePage && document.readyState === 'complete'")),
      "the reloaded page",
    );
  }

  /** Runs an async script; it settles with `arguments[arguments.length - 1](value)`. */
  runAsync(script, ...args) {
    return this.call("POST", "/execute/async", { script, args });
  }

  /** Invokes a host command through the bridge: {ok: true, value} or {ok: false, error}. */
  invoke(command, args = {}) {
    return this.runAsync(
      `const done = arguments[arguments.length - 1];
       window.__DRAVOLIN__.invoke(arguments[0], arguments[1]).then(
         (value) => done({ ok: true, value }),
         (error) => done({ ok: false, error }));`,
      command,
      args,
    );
  }

  title() {
    return this.call("GET", "/title");
  }

  /**
   * Performs `steps` (WebDriver pointer action items: pointerMove, pointerDown, pointerUp, pause)
   * with one mouse, then releases whatever they left pressed so the next input starts clean.
   */
  async pointer(steps) {
    await this.call("POST", "/actions", {
      actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions: steps }],
    });
    await this.call("DELETE", "/actions");
  }

  /**
   * A real mouse click at (x, y) of the viewport. WebDriver's element click aims at an element's
   * centre; this reaches what lies at a point, e.g. the backdrop beside an open dialog.
   */
  clickAt(x, y) {
    return this.pointer([
      { type: "pointerMove", origin: "viewport", x, y, duration: 0 },
      { type: "pointerDown", button: 0 },
      { type: "pointerUp", button: 0 },
    ]);
  }

  /**
   * Resolves once the page has gone idle: five 50 ms timers in a row that each fire less than
   * 15 ms late. Benchmarks wait for it so that a timing does not run against work left over from
   * the start or from the steps before it (a render, the frame that paints it).
   */
  waitForIdle() {
    return this.runAsync(
      `const done = arguments[arguments.length - 1];
       (async () => {
         for (let quiet = 0; quiet < 5; ) {
           const start = performance.now();
           await new Promise((resolve) => setTimeout(resolve, 50));
           quiet = performance.now() - start < 65 ? quiet + 1 : 0;
         }
       })().then(() => done(true));`,
    );
  }

  async screenshot(file) {
    const base64 = await this.call("GET", "/screenshot");
    await writeFile(file, Buffer.from(base64, "base64"));
    return file;
  }

  /** Ends the session (the app quits) and the driver; keeps the data folders unless `clean`. */
  async stop({ clean = false } = {}) {
    // The app the driver started. A later start on the same data folders must not find it still
    // running: it would hand over to it and end, and the driver would wait for it in vain.
    const apps = runningChildren(this.driver.pid);
    try {
      await this.call("DELETE", "");
    } catch {
      // the app may already be gone
    }
    await stopProcess(this.driver);
    await awaitEnd(apps);
    // The web process may still be writing its caches for a moment after the app has gone.
    if (clean) await rm(this.home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
}
