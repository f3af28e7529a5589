// Inputs from outside that once stopped, froze or swelled the running app: a setting that is not
// UTF-8, FIFOs where files are expected, and a League client whose answer never ends. Each shows
// only in the real app (the abort at start, the window's thread, the process's memory).
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { chmod, mkdir, readFile, rm, writeFile } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import {
  APP_BINARY,
  isolatedMachineEnv,
  runningChildren,
  startApp,
  startLcuSim,
  stopProcess,
  tempDir,
  until,
} from "./harness.mjs";

const NOT_FOUND = "League client lockfile was not found. Open the client, log in, then press Update collection.";

/** A FIFO at `file` (no writer ever opens it). */
function makeFifo(file) {
  const made = spawnSync("mkfifo", [file]);
  assert.equal(made.status, 0, made.stderr?.toString());
}

/** The largest resident size the app's process has reached so far, in MiB. */
async function peakResidentMiB(app) {
  const [pid] = runningChildren(app.driver.pid);
  assert.ok(pid, "the app's process");
  const status = await readFile(`/proc/${pid}/status`, "utf8");
  return Number(/^VmHWM:\s+(\d+) kB/m.exec(status)[1]) / 1024;
}

describe("Host inputs that must neither stop nor freeze the app", () => {
  let machine;
  let app;

  before(async () => {
    machine = await tempDir("dravolin-hardening-");
  });

  after(async () => {
    await app?.stop({ clean: true });
    await rm(machine, { recursive: true, force: true });
  });

  test("an endpoint variable that is not UTF-8 is ignored and the app starts", async () => {
    // Node cannot put such bytes into an environment, so a wrapper does.
    const wrapper = path.join(machine, "dravolin-with-odd-endpoint");
    await writeFile(
      wrapper,
      `#!/bin/sh\nDRAVOLIN_CDRAGON_URL="$(printf 'http://x/\\377')" exec '${APP_BINARY}' "$@"\n`,
    );
    await chmod(wrapper, 0o755);
    const started = await startApp({ binary: wrapper, env: isolatedMachineEnv(machine) });
    try {
      assert.equal(
        await started.run("return window.__DRAVOLIN__.deployment.cdragonUrl"),
        "https://raw.communitydragon.org",
      );
      assert.ok(started.output.join("").includes("DRAVOLIN_CDRAGON_URL is ignored: its value is not valid UTF-8."));
    } finally {
      await started.stop({ clean: true });
    }
  });

  test("FIFOs named like a picture or a lockfile neither freeze the window nor strand a command", async () => {
    const league = path.join(machine, "local", "Riot Games", "League of Legends");
    await mkdir(league, { recursive: true });
    const picture = path.join(league, "splash.jpg");
    const lockfile = path.join(league, "lockfile");
    makeFifo(picture);
    makeFifo(lockfile);
    app = await startApp({ env: { ...isolatedMachineEnv(machine), DRAVOLIN_LCU_LOCKFILE: lockfile } });

    // The asset scheme answers on the window's thread; a blocked open would stop every script.
    await app.run(
      `window.__fifoPicture = "loading";
       const image = new Image();
       image.onload = () => { window.__fifoPicture = "loaded"; };
       image.onerror = () => { window.__fifoPicture = "refused"; };
       image.src = "asset://localhost/" + encodeURIComponent(arguments[0]);`,
      picture,
    );
    assert.equal(await until(() => app.run("return window.__fifoPicture !== 'loading' && window.__fifoPicture")), "refused");

    const status = await app.invoke("lcu_status");
    assert.deepEqual(status, {
      ok: true,
      value: {
        is_running: false,
        port: null,
        install_dir: null,
        summoner: null,
        message: NOT_FOUND,
        summoner_unknown: false,
      },
    });
  });
});

describe("A League client whose answer never ends", () => {
  let machine;
  let sim;
  let app;

  before(async () => {
    machine = await tempDir("dravolin-endless-");
    const lockfile = path.join(machine, "League of Legends", "lockfile");
    sim = await startLcuSim({ lockfile, args: ["--fault", "summoner=endless"] });
    app = await startApp({ env: { ...isolatedMachineEnv(machine), DRAVOLIN_LCU_LOCKFILE: lockfile } });
  });

  after(async () => {
    await app?.stop({ clean: true });
    if (sim) await stopProcess(sim);
    await rm(machine, { recursive: true, force: true });
  });

  test("is cut off at the answer limit: no summoner, unknown, and the process stays small", async () => {
    for (let poll = 0; poll < 3; poll++) {
      const status = await app.invoke("lcu_status");
      assert.equal(status.ok, true, status.error);
      assert.equal(status.value.is_running, true);
      assert.equal(status.value.summoner, null);
      assert.equal(status.value.summoner_unknown, true);
    }
    // Without a limit the body grew by about 1.5 GB in four seconds until the request's time
    // limit; with it, each read stops at 64 MiB.
    const peak = await peakResidentMiB(app);
    assert.ok(peak < 768, `the app's process reached ${peak.toFixed(0)} MiB`);
  });
});
