// Copies a comp of five Arcade skins (from "All Skins") five times. Each copy is timed in the
// page from the click to the moment the clipboard write has resolved (the status then reads
// "Copied 5 selected picks as an image."); the fetch, draw and encode steps come from the
// measures the copy leaves on the page's performance timeline; the clipboard write is the time
// from the end of the encoding to the resolved write. While a copy runs the page keeps a timer
// ticking every millisecond it can; the longest gap between two ticks is the longest stretch the
// interface thread was blocked (and the interface frozen). After each copy xclip reads the
// clipboard to check a PNG is really there. Prints figures only.
import { readClipboard, startArtMirror } from "../tests/e2e/artMirror.mjs";
import { startApp, storedSlot, until } from "../tests/e2e/harness.mjs";

const COPIES = 5;
const DONE = "Copied 5 selected picks as an image.";

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2
    ? sorted[middle]
    : (sorted[middle - 1] + sorted[middle]) / 2;
};

const slot = (position, skinId) => storedSlot(position, { sourceId: "all", selectedSkinId: skinId });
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
           const encoded = entry("encode");
           const write = encoded ? now - (encoded.startTime + encoded.duration) : NaN;
           done({ status, total, fetch: step("fetch"), draw: step("draw"), encode: step("encode"), write, blocked });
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
    runs.push({
      ...result,
      png: {
        bytes: png.length,
        width: png.readUInt32BE(16),
        height: png.readUInt32BE(20),
      },
    });
    await new Promise((resolve) => setTimeout(resolve, 300));
  }

  const figure = (name) => median(runs.map((run) => run[name])).toFixed(1);
  const rest = runs.map(
    (run) => run.total - run.fetch - run.draw - run.encode - run.write,
  );
  console.log(`Copy to Clipboard, five picks, ${COPIES} copies (median, ms):`);
  console.log(`  click to PNG on the clipboard  ${figure("total")}`);
  console.log(`  fetching the five arts         ${figure("fetch")}`);
  console.log(`  drawing                        ${figure("draw")}`);
  console.log(`  PNG encoding                   ${figure("encode")}`);
  console.log(`  clipboard write                ${figure("write")}`);
  console.log(`  the rest (fonts, handing over) ${median(rest).toFixed(1)}`);
  console.log(`  longest blocked stretch        ${figure("blocked")}`);
  console.log(
    `  each copy, longest blocked ms: ${runs.map((run) => run.blocked.toFixed(1)).join(", ")}`,
  );
  console.log(
    `  each copy, total ms: ${runs.map((run) => run.total.toFixed(1)).join(", ")}`,
  );
  const { width, height, bytes } = runs[0].png;
  console.log(
    `  picture ${width} × ${height} px, ${(bytes / 1024).toFixed(0)} KiB`,
  );
} finally {
  await app.stop({ clean: true });
  await mirror.close();
}
