// Copies a comp of five Arcade skins (from "All Skins") five times. Each copy is timed in the
// page from the click to the moment the clipboard write has resolved (the status then reads
// "Copied 5 selected picks as an image."); the fetch, draw and read-back (or, on the browser's
// path, encode) steps come from the measures the copy leaves on the page's performance timeline;
// the host step is the picture worker's call to the host, from sending the pixels to the host's
// answer: handing them over, encoding the PNG and taking the clipboard (where the page makes the
// call, the time from the end of the read-back to the resolved write). While a copy runs the page keeps a timer
// ticking every millisecond it can; the longest gap between two ticks is the longest stretch the
// interface thread was blocked (and the interface frozen). After each copy xclip reads the
// clipboard, ImageMagick decodes the PNG whole and its size is checked; then the same pixels are
// encoded once outside the app by the host's encoder alone (and by libpng at its fastest), the
// bare counterpart of the host step, so both see the same load. Prints figures only.
import { execFile } from "node:child_process";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir, loadavg } from "node:os";
import path from "node:path";
import { promisify } from "node:util";

import {
  decodePng,
  readClipboard,
  startArtMirror,
} from "../tests/e2e/artMirror.mjs";
import { startApp, storedSlot, until } from "../tests/e2e/harness.mjs";

const run = promisify(execFile);

const COPIES = 5;
const [ENCODER] = process.argv.slice(2);
const DONE = "Copied 5 selected picks as an image.";

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2
    ? sorted[middle]
    : (sorted[middle - 1] + sorted[middle]) / 2;
};

const slot = (position, skinId) =>
  storedSlot(position, { sourceId: "all", selectedSkinId: skinId });
const COLLECTION = {
  summonerId: 4244,
  puuid: "e2e0e2e0-0000-4000-8000-000000000044",
  gameName: "Bench",
  tagLine: "E2E",
  profileIconId: 1,
  displayName: "Bench#E2E",
  updatedAt: "2026-05-01T10:00:00.000Z",
  ownedSkinIds: [],
};

// The picture of five cards at the window's scale (the e2e tests' sizes for it).
const EXPECTED = { width: 2124, height: 1044 };
const loadAtStart = loadavg()
  .map((load) => load.toFixed(2))
  .join(" ");

// The bare encoder program, built from the host's sources into the app's build folder.
const encoder = ENCODER ?? "build/png-encode-bench";
if (!ENCODER)
  await run("cmake", ["--build", "build", "--target", "png-encode-bench"]);
const scratch = await mkdtemp(path.join(tmpdir(), "dravolin-bench-copy-"));

/** The same pixels through the host's encoder and libpng, outside the app: milliseconds each. */
async function encodeAlone(picture) {
  const file = path.join(scratch, "picture.rgba");
  await writeFile(file, picture.rgba);
  const { stdout } = await run(encoder, [
    file,
    String(picture.width),
    String(picture.height),
    "1",
  ]);
  const lines = Object.fromEntries(
    stdout
      .trim()
      .split("\n")
      .map((line) => {
        const [name, medianMs] = line.split(" ");
        return [name, Number(medianMs)];
      }),
  );
  return { host: lines["host-encoder"], libpng: lines["libpng-level1"] };
}

const mirror = await startArtMirror();
const seed = await startApp({ env: mirror.env });
await seed.run(
  `localStorage.setItem('dravolin:local-collection:v1', JSON.stringify(arguments[0]));
   localStorage.setItem('dravolin:loadout:v1', JSON.stringify(arguments[1]));`,
  COLLECTION,
  [103007, 21007, 9040, 81009, 145017].map((skinId, position) =>
    slot(position, skinId),
  ),
);
await seed.stop();
const app = await startApp({ home: seed.home, env: mirror.env });
try {
  await until(
    () =>
      app.run(
        "return document.querySelector('[aria-label=\"Copy selected picks\"]')?.disabled === false",
      ),
    "Copy enabled",
  );
  const runs = [];
  for (let copy = 0; copy < COPIES; copy++) {
    const result = await app.runAsync(
      `const done = arguments[arguments.length - 1];
       const handle = window.__DRAVOLIN_AUTOMATION__;
       performance.clearMeasures();
       const start = performance.now();
       document.querySelector('[aria-label="Copy selected picks"]').click();
       let lastTick = start;
       let blocked = 0;
       const check = () => {
         const now = performance.now();
         blocked = Math.max(blocked, now - lastTick);
         lastTick = now;
         const status = handle.state().statusMessage;
         if (status === arguments[0] || status.startsWith("Image clipboard failed")) {
           const total = now - start;
           const entry = (name) => performance.getEntriesByName("dravolin:copy-" + name).at(-1);
           const step = (name) => entry(name)?.duration ?? NaN;
           // The last measured step: the worker's call to the host, the pixels read back for the
           // page to send, or the browser's PNG.
           const last = entry("send") ?? entry("pixels") ?? entry("encode");
           const write = last ? now - (last.startTime + last.duration) : NaN;
           done({
             status, total, fetch: step("fetch"), draw: step("draw"), pixels: step("pixels"),
             send: step("send"), encode: step("encode"), write, blocked,
           });
         } else setTimeout(check, 1);
       };
       check();`,
      DONE,
    );
    if (result.status !== DONE)
      throw new Error(
        `copy ${copy + 1} did not copy a picture: ${result.status}`,
      );
    const png = await readClipboard("image/png");
    const picture = await decodePng(png);
    if (
      picture.rgba.length !== picture.width * picture.height * 4 ||
      picture.width !== EXPECTED.width ||
      picture.height !== EXPECTED.height
    )
      throw new Error(
        `copy ${copy + 1} left a ${picture.width} × ${picture.height} PNG on the clipboard`,
      );
    const bare = await encodeAlone(picture);
    runs.push({
      ...result,
      bare,
      png: { bytes: png.length, width: picture.width, height: picture.height },
    });
    await new Promise((resolve) => setTimeout(resolve, 300));
  }

  const values = (name) => runs.map((one) => one[name]);
  const ms = (value) => `${value.toFixed(1)} ms`.padStart(10);
  const hostPath = runs.every((one) => Number.isFinite(one.pixels));
  // The worker calls the host itself; the page then only hears the answer.
  const workerCalls = runs.every((one) => Number.isFinite(one.send));
  const hostStep = (one) => (workerCalls ? one.send : one.write);
  const bareHost = median(runs.map((one) => one.bare.host));
  const bareLibpng = median(runs.map((one) => one.bare.libpng));
  const rest = runs.map(
    (one) =>
      one.total -
      one.fetch -
      one.draw -
      (hostPath ? one.pixels : one.encode) -
      (workerCalls ? one.send : 0) -
      one.write,
  );
  const row = (label, figure, extra = "") =>
    console.log(`  ${label.padEnd(60)}${figure}${extra}`);
  const { width, height, bytes } = runs[0].png;
  console.log(
    `Copy to Clipboard, five picks, ${COPIES} copies, ${width} × ${height} px PNG of ${(bytes / 1024).toFixed(0)} KiB ` +
      `(load ${loadAtStart} at start, ${loadavg()
        .map((load) => load.toFixed(2))
        .join(" ")} at end):`,
  );
  row(
    "click to PNG on the clipboard, median",
    ms(median(values("total"))),
    "   target <= 250 ms",
  );
  row("click to PNG on the clipboard, worst", ms(Math.max(...values("total"))));
  row("  fetching the five arts (worker)", ms(median(values("fetch"))));
  row("  drawing (worker)", ms(median(values("draw"))));
  if (hostPath) {
    row("  reading the pixels back (worker)", ms(median(values("pixels"))));
    row(
      workerCalls
        ? "  host: hand-over, PNG encoding, clipboard (worker's call)"
        : "  host: hand-over, PNG encoding, clipboard",
      ms(median(runs.map(hostStep))),
    );
    if (workerCalls) row("  the host's answer reaching the page", ms(median(values("write"))));
  } else {
    row(
      "  PNG encoding (worker, the browser's encoder)",
      ms(median(values("encode"))),
    );
    row("  clipboard write (the browser's)", ms(median(values("write"))));
  }
  row("  the rest (fonts, messages between threads)", ms(median(rest)));
  row(
    "longest blocked stretch of the page, median",
    ms(median(values("blocked"))),
    "   target <= 16 ms",
  );
  row(
    "longest blocked stretch of the page, worst",
    ms(Math.max(...values("blocked"))),
  );
  console.log(
    "Bare counterpart, the same pixels encoded outside the app, once after each copy (median):",
  );
  row("the host's encoder alone", ms(bareHost));
  row("libpng alone (level 1, no filters)", ms(bareLibpng));
  if (hostPath) {
    row(
      "ratio: host step / host's encoder alone",
      `${(median(runs.map(hostStep)) / bareHost).toFixed(2)}`.padStart(10),
    );
    row(
      "ratio: click to clipboard / host's encoder alone",
      `${(median(values("total")) / bareHost).toFixed(2)}`.padStart(10),
    );
  }
  console.log(
    `  each copy, total ms: ${values("total")
      .map((value) => value.toFixed(1))
      .join(", ")}`,
  );
  console.log(
    `  each copy, longest blocked ms: ${values("blocked")
      .map((value) => value.toFixed(1))
      .join(", ")}`,
  );
} finally {
  await app.stop({ clean: true });
  await mirror.close();
  await rm(scratch, { recursive: true, force: true });
}
