import { spawn } from "node:child_process";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";

const RUNS = Number(process.env.RUNS ?? 5);
const binary = path.resolve("build/dravolin");

function launch(extraEnv, home) {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const child = spawn(binary, [], {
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
      else reject(new Error(`no first paint reported: ${out}`));
    });
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

for (const [label, env] of [
  ["default", {}],
  ["WEBKIT_DISABLE_COMPOSITING_MODE=1", { WEBKIT_DISABLE_COMPOSITING_MODE: "1" }],
]) {
  const home = await mkdtemp(path.join(tmpdir(), "dravolin-bench-"));
  await launch(env, home); // the first start creates the profile; not counted
  const times = [];
  for (let i = 0; i < RUNS; i += 1) times.push(await launch(env, home));
  await new Promise((resolve) => setTimeout(resolve, 1000)); // the web process exits just after the app
  await rm(home, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
  console.log(`${label.padEnd(36)} median ${median(times)} ms   runs ${times.join(", ")} ms`);
}
