import { spawn } from "node:child_process";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";

const RUNS = Number(process.env.RUNS ?? 5);
const app = path.resolve("build/dravolin");
const bare = process.argv[2];
if (!bare) throw new Error("usage: node scripts/bench-startup.mjs <bare-webview binary>");

function launch(binary, args, extraEnv, home) {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const child = spawn(binary, args, {
      env: {
        ...process.env,
        XDG_DATA_HOME: path.join(home, "data"),
        XDG_CACHE_HOME: path.join(home, "cache"),
        DRAVOLIN_REPORT_FIRST_PAINT: "1",
        ...extraEnv,
      },
      stdio: ["ignore", "pipe", "inherit"],
    });
    let out = "";
    child.stdout.on("data", (chunk) => (out += chunk));
    const timer = setTimeout(() => child.kill("SIGKILL"), 30_000);
    child.once("exit", () => {
      clearTimeout(timer);
      const match = /first-paint (\d+)/.exec(out);
      if (match) resolve(Number(match[1]) - started);
      else reject(new Error(`no first paint reported by ${binary}: ${out}`));
    });
  });
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const subjects = [
  { label: "app", binary: app, args: [], env: {} },
  { label: "app, compositing forced on", binary: app, args: [], env: { DRAVOLIN_COMPOSITING: "1" } },
  { label: "bare GTK + WebKitGTK static page", binary: bare, args: ["first-paint"], env: {} },
  {
    label: "bare, compositing off",
    binary: bare,
    args: ["first-paint"],
    env: { WEBKIT_DISABLE_COMPOSITING_MODE: "1" },
  },
];
const home = await mkdtemp(path.join(tmpdir(), "dravolin-bench-"));
try {
  // The first start of each creates its profile; not counted.
  for (const subject of subjects) await launch(subject.binary, subject.args, subject.env, home);
  const times = new Map(subjects.map((subject) => [subject, []]));
  // One run of each in turn, so that the machine's load changes affect all three alike.
  for (let run = 0; run < RUNS; run += 1) {
    for (const subject of subjects) {
      times.get(subject).push(await launch(subject.binary, subject.args, subject.env, home));
    }
  }
  const bareMedian = median(times.get(subjects[2]));
  for (const subject of subjects) {
    const values = times.get(subject);
    const ratio =
      subject === subjects[2] ? "" : `   ratio to bare ${(median(values) / bareMedian).toFixed(2)}`;
    console.log(
      `${subject.label.padEnd(34)} median ${median(values)} ms${ratio}   runs ${values.join(", ")} ms`,
    );
  }
  console.log("target: app ratio to bare <= 1.15 (the bare program as it starts by default, compositing on)");
} finally {
  await new Promise((resolve) => setTimeout(resolve, 1000)); // the web process exits just after the app
  await rm(home, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
}
