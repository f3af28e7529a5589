// 100 concurrent resolve_local_load_screen calls for 300 KB pictures, sent from the page through
// the real app's bridge, beside the bare program (tools/bench-host/bare_webview.cpp) answering as
// many script messages with a prebuilt text of the data URL's length. Both are measured alike:
// - both stay open and take rounds in turn, each going first in every other pair, so that the
//   machine's load changes (which move a round's time by half and more here) reach both alike;
// - each round starts once the whole machine is quiet and the page idle, so that no round runs
//   against the collection of the 40 MB of text the round before it left, whichever program's;
// - a round is timed in the page, first call sent to last answer received;
// - its processor time, over all of the program's processes, runs until the machine is quiet
//   again, so that the work a round leaves behind is counted too.
// Asserts nothing beyond the answers being the pictures.
import { spawn } from "node:child_process";
import { mkdir, readFile, rm, writeFile } from "node:fs/promises";
import path from "node:path";
import { createInterface } from "node:readline";

import {
  isolatedMachineEnv,
  processIds,
  processStat,
  runningChildren,
  startApp,
  stopProcess,
  tempDir,
} from "../tests/e2e/harness.mjs";

const ROUNDS = Number(process.env.ROUNDS ?? 31);
const CALLS = 100;
const PICTURE_BYTES = 300 * 1024;
const bare = process.argv[2];
if (!bare) throw new Error("usage: node scripts/bench-load-screen.mjs <bare-webview binary>");

const expectedLength = "data:image/jpeg;base64,".length + Math.ceil(PICTURE_BYTES / 3) * 4;

// Resolves once the whole machine has been quiet (under a tenth of its processors busy) for three
// 50 ms windows in a row: a page's own idle wait does not see the other processes. Gives up
// waiting after ten seconds.
async function machineQuiet() {
  const busyAndTotal = async () => {
    const fields = (await readFile("/proc/stat", "utf8")).split("\n")[0].trim().split(/\s+/).slice(1).map(Number);
    const idle = fields[3] + fields[4];
    const total = fields.reduce((sum, value) => sum + value, 0);
    return [total - idle, total];
  };
  const giveUp = Date.now() + 10_000;
  let [busy, total] = await busyAndTotal();
  for (let quiet = 0; quiet < 3 && Date.now() < giveUp; ) {
    await new Promise((resolve) => setTimeout(resolve, 50));
    const [nowBusy, nowTotal] = await busyAndTotal();
    quiet = nowTotal > total && (nowBusy - busy) / (nowTotal - total) < 0.1 ? quiet + 1 : 0;
    [busy, total] = [nowBusy, nowTotal];
  }
}

// Processor time (ms) used so far by `root` and every process under it (the web view's own
// processes are the program's children).
function treeCpuMs(root) {
  const table = processIds()
    .map((pid) => ({ pid, ...processStat(pid) }))
    .filter(({ parent }) => parent !== undefined);
  const inTree = new Set([root]);
  for (let grown = true; grown; ) {
    grown = false;
    for (const { pid, parent } of table) {
      if (inTree.has(parent) && !inTree.has(pid)) {
        inTree.add(pid);
        grown = true;
      }
    }
  }
  return table.filter(({ pid }) => inTree.has(pid)).reduce((sum, { cpuMs }) => sum + cpuMs, 0);
}

// One WebDriver call per round keeps each well inside the driver's script timeout on a busy machine.
async function appRound(app) {
  await app.waitForIdle();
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
  if (result.lengths.some((length) => length !== expectedLength)) throw new Error("a call did not return its picture");
  return result.ms;
}

// The bare program prints "ready" once its page is idle, then runs a round for each line it reads
// (once its page is idle again).
async function startBare() {
  const child = spawn(bare, ["messages", String(CALLS), String(expectedLength)], { stdio: ["pipe", "pipe", "inherit"] });
  const lines = createInterface({ input: child.stdout })[Symbol.asyncIterator]();
  const next = async (expected) => {
    const { value, done } = await lines.next();
    if (done || !value.startsWith(expected)) throw new Error(`the bare program said ${done ? "nothing" : value}`);
    return value;
  };
  await next("ready");
  return {
    child,
    async round() {
      child.stdin.write("round\n");
      return Number((await next("round ")).slice("round ".length));
    },
  };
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
let bareProgram;
try {
  bareProgram = await startBare();
  // The app is the process the WebDriver server started.
  const [appPid] = runningChildren(app.driver.pid);
  const appSide = { times: [], cpu: [], round: () => appRound(app), pid: appPid };
  const bareSide = { times: [], cpu: [], round: () => bareProgram.round(), pid: bareProgram.child.pid };
  // Each round ends on a quiet machine, which is where the next one starts.
  const measure = async (side) => {
    const before = treeCpuMs(side.pid);
    side.times.push(await side.round());
    await machineQuiet();
    side.cpu.push(treeCpuMs(side.pid) - before);
  };
  await machineQuiet();
  for (let round = 0; round < ROUNDS; round++) {
    const [first, second] = round % 2 === 0 ? [appSide, bareSide] : [bareSide, appSide];
    await measure(first);
    await measure(second);
  }
  const [appTimes, bareTimes] = [appSide.times, bareSide.times];
  const describe = (times) =>
    `median ${median(times).toFixed(0)} ms, best ${Math.min(...times).toFixed(0)} ms, worst ${Math.max(...times).toFixed(0)} ms`;
  console.log(`${CALLS} concurrent calls, ${ROUNDS} rounds each, taken in turn, answers of ${expectedLength} characters`);
  console.log(`app: resolve_local_load_screen through the bridge   ${describe(appTimes)}`);
  console.log(`bare: script messages answered with a prebuilt text  ${describe(bareTimes)}`);
  const pairRatios = appTimes.map((time, round) => time / bareTimes[round]);
  console.log(
    `ratio app / bare (medians) ${(median(appTimes) / median(bareTimes)).toFixed(2)}   target <= 1.2` +
      `   (median of the rounds' own ratios ${median(pairRatios).toFixed(2)})`,
  );
  console.log(
    `processor time per round, all of each program's processes: app median ${median(appSide.cpu).toFixed(0)} ms, ` +
      `bare median ${median(bareSide.cpu).toFixed(0)} ms, ratio ${(median(appSide.cpu) / median(bareSide.cpu)).toFixed(2)}`,
  );
} finally {
  if (bareProgram) {
    bareProgram.child.stdin.end();
    await stopProcess(bareProgram.child);
  }
  await app.stop({ clean: true });
  await rm(machine, { recursive: true, force: true });
}
