// Opens the skin picker of a slot assigned to "All Skins" five times and times each open from
// the click to the first painted frame with the grid; then scrolls the grid from top to bottom
// and records every frame's duration. Prints figures only.
import { existsSync } from "node:fs";
import path from "node:path";

import { startMirrorServer } from "../tools/catalog-server/server.mjs";
import { ROOT, catalogEnv, startApp } from "../tests/e2e/harness.mjs";

const OPENS = 5;
const root = path.resolve(process.argv[2] ?? path.join(ROOT, "../shared/catalog-mirror"));
if (!existsSync(path.join(root, "ddragon/api/versions.json"))) {
  console.error(`No catalog mirror at ${root}`);
  process.exit(1);
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const mirror = await startMirrorServer({ port: 0, root });
const env = catalogEnv(mirror);
const app = await startApp({ env });
try {
  await app.call("POST", "/window/rect", { width: 1920, height: 1080 });
  const deadline = Date.now() + 60_000;
  while (!(await app.run("return !!document.querySelector('[data-slot-id=slot-1]') && !!document.querySelector('.slot-detail')"))) {
    if (Date.now() > deadline) throw new Error("the Build tab did not appear");
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  // Assign "All Skins" to the first slot through its player field and wait for the catalog.
  await app.run(`
    const input = document.querySelector('[aria-label="Player source for slot 1"]');
    input.focus();
    const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    setter.call(input, 'all champions');
    input.dispatchEvent(new Event('input', { bubbles: true }));
    input.blur();`);
  while (!(await app.run("return /^[1-9][\\d,]* skins$/.test(document.querySelector('[data-slot-id=slot-1] .slot-detail')?.textContent ?? '')"))) {
    if (Date.now() > deadline) throw new Error("the catalog did not load");
    await new Promise((resolve) => setTimeout(resolve, 200));
  }

  const opens = [];
  const drawnTimes = [];
  let count = "";
  for (let run = 0; run < OPENS; run++) {
    const result = await app.runAsync(`
      const done = arguments[arguments.length - 1];
      const start = performance.now();
      document.querySelector('[data-slot-id=slot-1] .slot-art-open').click();
      // React draws a click's update before the click returns: this is the interface's own work.
      const drawn = performance.now() - start;
      const check = () => {
        if (document.querySelector('.picker-card')) {
          // The frame after this one has the grid painted.
          requestAnimationFrame(() => done({ ms: performance.now() - start, drawn, count: document.querySelector('.picker-count').textContent, cards: document.querySelectorAll('.picker-card').length }));
        } else requestAnimationFrame(check);
      };
      requestAnimationFrame(check);`);
    opens.push(result.ms);
    drawnTimes.push(result.drawn);
    count = `${result.count}, ${result.cards} cards drawn`;
    await app.run("[...document.querySelectorAll('.skin-picker button')].find((b) => b.textContent === 'Back').click()");
    await new Promise((resolve) => setTimeout(resolve, 300));
  }

  console.log(`Mirror: ${root}`);
  console.log(`Picker with All Skins: ${count}`);
  console.log(`Open to painted grid: median ${median(opens).toFixed(1)} ms over ${OPENS} (${opens.map((ms) => ms.toFixed(1)).join(", ")})`);
  console.log(`  of which the interface's own work (click to the grid in the document): median ${median(drawnTimes).toFixed(1)} ms`);

  await app.run("document.querySelector('[data-slot-id=slot-1] .slot-art-open').click()");
  await new Promise((resolve) => setTimeout(resolve, 500));
  // 480 px (more than a card row) per frame: brisk scrolling that ends within the driver's call time.
  const scroll = await app.runAsync(`
    const done = arguments[arguments.length - 1];
    const scroller = document.querySelector('.picker-scroller');
    const frames = [];
    let last = performance.now();
    const first = last;
    const step = () => {
      const now = performance.now();
      frames.push(now - last);
      last = now;
      // Stop at the bottom, or after 20 s so the answer arrives within the driver's call time.
      if (scroller.scrollTop + scroller.clientHeight >= scroller.scrollHeight - 1 || now - first > 20000) {
        done({ frames, height: scroller.scrollHeight, reached: scroller.scrollTop + scroller.clientHeight });
        return;
      }
      scroller.scrollTop += 480;
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);`);
  const frames = scroll.frames.slice(1);
  const sorted = [...frames].sort((a, b) => a - b);

  console.log(
    `Scroll through ${Math.round(scroll.reached)} of ${scroll.height} px in ${frames.length} frames: median frame ${median(frames).toFixed(1)} ms, ` +
      `p95 ${sorted[Math.floor(sorted.length * 0.95)].toFixed(1)} ms, max ${sorted[sorted.length - 1].toFixed(1)} ms, ` +
      `${frames.filter((ms) => ms > 33).length} frames over 33 ms`,
  );

  // The same scroll over a plain element of the same size: what painting alone costs here.
  const plain = await app.runAsync(`
    const done = arguments[arguments.length - 1];
    const box = document.createElement('div');
    box.style.cssText = 'position: fixed; inset: 0; overflow: auto; z-index: 5000; background: #222';
    box.innerHTML = '<div style="height: 80000px; background: linear-gradient(#333, #999)"></div>';
    document.body.append(box);
    const frames = [];
    let last = performance.now();
    const step = () => {
      const now = performance.now();
      frames.push(now - last);
      last = now;
      if (frames.length > 15) {
        box.remove();
        done(frames.slice(1));
        return;
      }
      box.scrollTop += 480;
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);`);
  console.log(`Baseline, the same scroll over a plain full-window element: median frame ${median(plain).toFixed(1)} ms, max ${Math.max(...plain).toFixed(1)} ms`);
} finally {
  await app.stop({ clean: true });
  mirror.close();
}
