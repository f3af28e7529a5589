// Times the catalog parse + build in the app's own engine (the web view's JavaScriptCore) beside
// the bare limit of the same run, JSON.parse of the same texts alone. The builder is bundled with
// the texts into one page, which the bare web-view program (tools/bench-host/bare_webview.cpp)
// shows. Prints figures only; it never fails on them. Run through scripts/bench-catalog-engine.
//   node catalog/bench/catalogInEngine.bench.mjs <bare-webview binary> [mirror-folder]
import { execFile } from "node:child_process";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { build } from "esbuild";
import { hasMirror, readMirrorTexts, REAL_MIRROR, FIXTURE_MIRROR } from "../testing/mirrorFiles.mjs";

const RUNS = Number(process.env.RUNS ?? 20);
const WARM_UP = 3;
const [bare, mirror] = process.argv.slice(2);
if (!bare)
  throw new Error("usage: node catalog/bench/catalogInEngine.bench.mjs <bare-webview binary> [mirror]");
const root = mirror ?? (hasMirror(REAL_MIRROR) ? REAL_MIRROR : FIXTURE_MIRROR);
const texts = readMirrorTexts(root);

const bundled = await build({
  entryPoints: [path.join(path.dirname(fileURLToPath(import.meta.url)), "inEngine.page.mjs")],
  bundle: true,
  format: "iife",
  target: "safari16",
  write: false,
  logLevel: "warning",
});
const folder = await mkdtemp(path.join(tmpdir(), "dravolin-bench-engine-"));
try {
  const settings = JSON.stringify({ texts, runs: RUNS, warmUp: WARM_UP });
  await writeFile(path.join(folder, "settings.js"), `globalThis.CATALOG_BENCH = ${settings};`);
  await writeFile(path.join(folder, "bench.js"), bundled.outputFiles[0].text);
  await writeFile(
    path.join(folder, "index.html"),
    '<!doctype html><html><body><script src="settings.js"></script><script src="bench.js"></script></body></html>',
  );
  const { stdout } = await promisify(execFile)(bare, ["page", path.join(folder, "index.html")], {
    timeout: 600_000,
  });
  const match = /rounds (.*)/.exec(stdout);
  if (!match) throw new Error(`the page reported nothing: ${stdout}`);
  const { build: included, bare: parseOnly } = JSON.parse(match[1]);
  const ms = (figure) =>
    `median ${figure.median.toFixed(1)} ms (min ${figure.min.toFixed(1)}, max ${figure.max.toFixed(1)})`;
  console.log(`Mirror: ${root}; in the web view's JavaScriptCore, ${RUNS} runs each, alternating`);
  console.log(`Parse + build: ${ms(included)}`);
  console.log(`Bare JSON.parse of the same texts: ${ms(parseOnly)}`);
  console.log(
    `Ratio parse + build / bare parse (medians): ${(included.median / parseOnly.median).toFixed(2)}   target <= 1.6`,
  );
} finally {
  await rm(folder, { recursive: true, force: true });
}
