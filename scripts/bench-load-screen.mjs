// 100 concurrent resolve_local_load_screen calls for 300 KB pictures, sent from the page through
// the real app's bridge. Prints the total time per round (first call sent to last answer
// received); asserts nothing beyond the answers being the pictures.
import { mkdir, rm, writeFile } from "node:fs/promises";
import path from "node:path";

import { isolatedMachineEnv, startApp, tempDir } from "../tests/e2e/harness.mjs";

const ROUNDS = Number(process.env.ROUNDS ?? 7);
const CALLS = 100;
const PICTURE_BYTES = 300 * 1024;

const machine = await tempDir("dravolin-bench-art-");
const skins = path.join(machine, "pf", "Riot Games", "League of Legends", "Game", "DATA", "FINAL", "Champions", "Ahri", "Skins");
await mkdir(skins, { recursive: true });
for (let skin = 0; skin < CALLS; skin++) {
  const picture = Buffer.alloc(PICTURE_BYTES);
  for (let i = 0; i < picture.length; i++) picture[i] = (i * 31 + skin) & 0xff;
  await writeFile(path.join(skins, `LoadScreen_${skin}.jpg`), picture);
}

const app = await startApp({
  env: isolatedMachineEnv(machine),
});
try {
  const expectedLength = "data:image/jpeg;base64,".length + Math.ceil(PICTURE_BYTES / 3) * 4;
  const totals = [];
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
    if (result.lengths.some((length) => length !== expectedLength)) throw new Error("a call did not return its picture");
    totals.push(result.ms);
  }
  const sorted = [...totals].sort((a, b) => a - b);
  console.log(
    `${CALLS} concurrent resolve_local_load_screen calls, ${PICTURE_BYTES / 1024} KB each, through the bridge: ` +
      `median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms, best ${sorted[0].toFixed(0)} ms, ` +
      `worst ${sorted.at(-1).toFixed(0)} ms (${ROUNDS} rounds; target 400 ms)`,
  );
} finally {
  await app.stop({ clean: true });
  await rm(machine, { recursive: true, force: true });
}
