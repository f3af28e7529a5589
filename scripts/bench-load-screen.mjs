// 100 concurrent resolve_local_load_screen calls for 300 KB pictures, sent from the page through
// the real app's bridge, beside the bare program (tools/bench-host/bare_webview.cpp) answering as
// many script messages with a prebuilt text of the data URL's length. Both time a round in the page
// (first call sent to last answer received) after the page has gone idle. Batches alternate
// between the two so that the machine's load changes reach both alike. Asserts nothing beyond the
// answers being the pictures.
import { execFile } from "node:child_process";
import { mkdir, rm, writeFile } from "node:fs/promises";
import path from "node:path";
import { promisify } from "node:util";

import { isolatedMachineEnv, startApp, tempDir } from "../tests/e2e/harness.mjs";

const ROUNDS = Number(process.env.ROUNDS ?? 7);
const BATCHES = Number(process.env.BATCHES ?? 3);
const CALLS = 100;
const PICTURE_BYTES = 300 * 1024;
const bare = process.argv[2];
if (!bare) throw new Error("usage: node scripts/bench-load-screen.mjs <bare-webview binary>");

const expectedLength = "data:image/jpeg;base64,".length + Math.ceil(PICTURE_BYTES / 3) * 4;

// One WebDriver call per round keeps each well inside the driver's script timeout on a busy machine.
async function appRounds(app) {
  // The same wait as the bare program's, so that no round runs against the interface's start-up.
  await app.waitForIdle();
  const times = [];
  for (let round = 0; round < ROUNDS; round++) {
    const result = await app.runAsync(
      `const done = arguments[arguments.length - 1];
       const calls = arguments[0];
       const start = performance.now();
       Promise.all(Array.from({ length: calls }, (_, skinNum) =>
         window.__DRAVOLIN__.invoke("resolve_local_load_screen", { championSlug: "Ahri", championKey: 103, skinNum })))
         .then((urls) => done({ ms: performance.now() - start, lengths: urls.map((u) => (u === null ? 0 : u.length)) }),
               (error) => done({ error: String(error) }));`,
      CALLS,
    );
    if (result.error) throw new Error(result.error);
    if (result.lengths.some((length) => length !== expectedLength))
      throw new Error("a call did not return its picture");
    times.push(result.ms);
  }
  return times;
}

async function bareRounds() {
  const { stdout } = await promisify(execFile)(
    bare,
    ["messages", String(ROUNDS), String(CALLS), String(expectedLength)],
    {
      timeout: 300_000,
    },
  );
  const match = /rounds ([\d.,]+)/.exec(stdout);
  if (!match) throw new Error(`the bare program reported no rounds: ${stdout}`);
  return match[1].split(",").map(Number);
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const machine = await tempDir("dravolin-bench-art-");
const skins = path.join(
  machine,
  "pf",
  "Riot Games",
  "League of Legends",
  "Game",
  "DATA",
  "FINAL",
  "Champions",
  "Ahri",
  "Skins",
);
await mkdir(skins, { recursive: true });
for (let skin = 0; skin < CALLS; skin++) {
  const picture = Buffer.alloc(PICTURE_BYTES);
  for (let i = 0; i < picture.length; i++) picture[i] = (i * 31 + skin) & 0xff;
  await writeFile(path.join(skins, `LoadScreen_${skin}.jpg`), picture);
}

// Compositing off, as the app draws wherever rendering is software-only. Under WebDriver it is
// otherwise kept on for screenshots, and a composited page under WebDriver is redrawn without end
// (about 40 % of a core here), which would be billed to the app and not to the bare program.
const app = await startApp({ env: { ...isolatedMachineEnv(machine), DRAVOLIN_COMPOSITING: "0" } });
try {
  const appTimes = [];
  const bareTimes = [];
  for (let batch = 0; batch < BATCHES; batch++) {
    bareTimes.push(...(await bareRounds()));
    appTimes.push(...(await appRounds(app)));
  }
  const describe = (times) =>
    `median ${median(times).toFixed(0)} ms, best ${Math.min(...times).toFixed(0)} ms, worst ${Math.max(...times).toFixed(0)} ms`;
  console.log(
    `${CALLS} concurrent calls, ${ROUNDS} rounds x ${BATCHES} batches, answers of ${expectedLength} characters`,
  );
  console.log(`app: resolve_local_load_screen through the bridge   ${describe(appTimes)}`);
  console.log(`bare: script messages answered with a prebuilt text  ${describe(bareTimes)}`);
  console.log(
    `ratio app / bare (medians) ${(median(appTimes) / median(bareTimes)).toFixed(2)}   target <= 1.2`,
  );
} finally {
  await app.stop({ clean: true });
  await rm(machine, { recursive: true, force: true });
}
