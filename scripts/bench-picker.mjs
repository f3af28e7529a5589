// Opens the skin picker of a slot assigned to "All Skins" five times and times each open from
// the click to the painted grid; between the opens, a bare page (plain HTML and CSS, no React)
// draws the same cards from the same pictures in the grid's place, timed the same way. Then
// scrolls the grid from top to bottom and a plain full-window element the same way, recording
// every frame's duration. Prints figures only.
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
const ms = (value) => `${value.toFixed(1)} ms`;
const list = (values) => values.map((value) => value.toFixed(0)).join(", ");
const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
const escapeHtml = (text) =>
  text.replace(/[&<>"]/g, (character) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[character]);

// In the page: waits until the cards `cardsOf()` finds are painted, and then until the pictures of
// those in view are loaded, decoded and painted. A frame callback runs before its frame paints,
// so what a callback finds is on screen by the callback of the frame after it. Both times are
// from `start`; a run that does not end within 25 s answers with `timedOut`.
const WHEN_PAINTED = `
  const nextFrame = () => new Promise((resolve) => requestAnimationFrame(resolve));
  const whenPainted = async (start, cardsOf, viewOf) => {
    do await nextFrame(); while (cardsOf().length === 0);
    await nextFrame();
    const cardsPainted = performance.now() - start;
    const view = viewOf().getBoundingClientRect();
    const pictures = [...cardsOf()]
      .flatMap((card) => [...card.querySelectorAll('img')])
      .filter((image) => {
        const box = image.getBoundingClientRect();
        return box.bottom > view.top && box.top < view.bottom && box.right > view.left && box.left < view.right;
      });
    // A picture that fails to load is replaced by the names; it has nothing left to paint.
    await Promise.all(pictures.map((image) => image.decode().catch(() => {})));
    await nextFrame();
    await nextFrame();
    return { cardsPainted, picturesPainted: performance.now() - start, pictures: pictures.length };
  };
  const withDeadline = (promise) =>
    Promise.race([promise, new Promise((resolve) => setTimeout(() => resolve({ timedOut: true }), 25000))]);
`;

const mirror = await startMirrorServer({ port: 0, root });
const env = catalogEnv(mirror);
const app = await startApp({ env });
try {
  await app.call("POST", "/window/rect", { width: 1920, height: 1080 });
  const deadline = Date.now() + 60_000;
  while (!(await app.run("return !!document.querySelector('[data-slot-id=slot-1]') && !!document.querySelector('.slot-detail')"))) {
    if (Date.now() > deadline) throw new Error("the Build tab did not appear");
    await pause(200);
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
    await pause(200);
  }
  // Under automation the app composites unless told otherwise (see src/compositing.h).
  const compositing = process.env.DRAVOLIN_COMPOSITING === "0" ? "off" : "on";

  const openPicker = () =>
    app.runAsync(`
      const done = arguments[arguments.length - 1];
      ${WHEN_PAINTED}
      const start = performance.now();
      document.querySelector('[data-slot-id=slot-1] .slot-art-open').click();
      // React draws a click's update before the click returns: this is the interface's own work.
      const drawn = performance.now() - start;
      withDeadline(whenPainted(start, () => document.querySelectorAll('.picker-card'), () => document.querySelector('.picker-scroller')))
        .then((times) => done({ ...times, drawn }));`);
  const closePicker = async () => {
    await app.run("[...document.querySelectorAll('.skin-picker button')].find((b) => b.textContent === 'Back').click()");
    await pause(300);
  };

  // The cards the picker draws, and where its grid lies: the bare page draws the same.
  await app.run("document.querySelector('[data-slot-id=slot-1] .slot-art-open').click()");
  // The mirror server draws each stand-in picture when first asked (tens of ms of this machine's
  // processor each): the first timed open must not wait on that.
  const picturesDeadline = Date.now() + 120_000;
  while (!(await app.run("return [...document.querySelectorAll('.picker-card img')].every((image) => image.complete)"))) {
    if (Date.now() > picturesDeadline) throw new Error("the picker's pictures did not load");
    await pause(200);
  }
  const layout = await app.run(`
    const scroller = document.querySelector('.picker-scroller').getBoundingClientRect();
    const cards = [...document.querySelectorAll('.picker-card')].map((card) => ({
      src: card.querySelector('img')?.src ?? '',
      caption: card.querySelector('.picker-caption').textContent,
      champion: card.querySelector('.picker-champion').textContent,
    }));
    const columns = getComputedStyle(document.querySelector('.picker-row')).gridTemplateColumns.split(' ').length;
    return {
      box: { left: scroller.left, top: scroller.top, width: scroller.width, height: scroller.height },
      cards,
      columns,
      count: document.querySelector('.picker-count').textContent,
    };`);
  await closePicker();

  const { box, cards, columns } = layout;
  // The same card size, border, corners and colours as the picker's, with platform defaults for
  // the pictures (no lazy loading, no asynchronous decoding hint).
  const bareHtml = `
    <style>
      .bare-grid { display: grid; grid-template-columns: repeat(${columns}, 176px); gap: 14px; }
      .bare-card { display: flex; flex-direction: column; height: 360px; border: 1px solid rgba(245, 237, 221, 0.12);
        border-radius: 10px; background: #291618; overflow: hidden; font: 14px sans-serif; }
      .bare-card img { display: block; width: 100%; height: 300px; object-fit: cover; object-position: top center; }
      .bare-caption { padding: 6px 10px 0; color: #fbf8f1; font-weight: 700; white-space: nowrap; overflow: hidden; text-overflow: ellipsis; }
      .bare-champion { padding: 0 10px 8px; color: rgba(245, 237, 221, 0.7); font-size: 12px; }
    </style>
    <div class="bare-grid">${cards
      .map(
        (card) =>
          `<div class="bare-card"><img src="${escapeHtml(card.src)}" alt="${escapeHtml(card.caption)}">` +
          `<div class="bare-caption">${escapeHtml(card.caption)}</div><div class="bare-champion">${escapeHtml(card.champion)}</div></div>`,
      )
      .join("")}</div>`;
  const openBare = async () => {
    // The page is emptied first (not timed), so the bare grid is all there is to paint.
    await app.run("document.querySelector('.app').style.display = 'none'");
    await pause(500);
    const times = await app.runAsync(
      `
      const done = arguments[arguments.length - 1];
      ${WHEN_PAINTED}
      const [box, html] = [arguments[0], arguments[1]];
      const start = performance.now();
      const page = document.createElement('div');
      page.id = 'bare-page';
      page.style.cssText = \`position: fixed; left: \${box.left}px; top: \${box.top}px; width: \${box.width}px; height: \${box.height}px; overflow: auto\`;
      page.innerHTML = html;
      document.body.append(page);
      const drawn = performance.now() - start;
      withDeadline(whenPainted(start, () => page.querySelectorAll('.bare-card'), () => page))
        .then((times) => done({ ...times, drawn }));`,
      box,
      bareHtml,
    );
    await app.run("document.getElementById('bare-page')?.remove(); document.querySelector('.app').style.display = ''");
    await pause(500);
    return times;
  };

  // In turn, so that the machine's load changes affect both alike.
  const picker = [];
  const bare = [];
  for (let run = 0; run < OPENS; run++) {
    picker.push(await openPicker());
    await closePicker();
    bare.push(await openBare());
  }
  const timedOut = [...picker, ...bare].filter((times) => times.timedOut).length;
  const done = (runs) => runs.filter((times) => !times.timedOut);
  const field = (runs, name) => done(runs).map((times) => times[name]);

  const pickerPainted = field(picker, "picturesPainted");
  const barePainted = field(bare, "picturesPainted");
  console.log(`Mirror: ${root}`);
  console.log(`Compositing: ${compositing} (DRAVOLIN_COMPOSITING=0 runs the app without it, as it draws where rendering is software-only)`);
  console.log(`Picker with All Skins: ${layout.count}, ${cards.length} cards drawn in ${columns} columns, ${done(picker)[0]?.pictures ?? 0} pictures in view`);
  console.log(
    `Open to painted grid (cards and the pictures in view): median ${ms(median(pickerPainted))} over ${pickerPainted.length} (${list(pickerPainted)})`,
  );
  console.log(`  of which the interface's own work (click to the grid in the document): median ${ms(median(field(picker, "drawn")))}`);
  console.log(`  the cards without their pictures painted: median ${ms(median(field(picker, "cardsPainted")))}`);
  console.log(
    `Bare page, the same ${cards.length} cards from the same pictures: median ${ms(median(barePainted))} over ${barePainted.length} (${list(barePainted)})`,
  );
  console.log(`  of which inserting it: median ${ms(median(field(bare, "drawn")))}; the cards without their pictures: median ${ms(median(field(bare, "cardsPainted")))}`);
  console.log(`  ratio picker / bare: ${(median(pickerPainted) / median(barePainted)).toFixed(2)}   (target <= 1.3)`);
  if (timedOut) console.log(`  ${timedOut} runs did not paint within 25 s and are left out`);

  await app.run("document.querySelector('[data-slot-id=slot-1] .slot-art-open').click()");
  await pause(1000);

  // 480 px (more than a card row) per frame: brisk scrolling that ends within the driver's call time.
  // Stops at the bottom, after `maxFrames` frames, or after 20 s so the answer arrives in time.
  const scrollPicker = (maxFrames) =>
    app.runAsync(
      `
    const done = arguments[arguments.length - 1];
    const maxFrames = arguments[0];
    const scroller = document.querySelector('.picker-scroller');
    scroller.scrollTop = 0;
    const frames = [];
    let last = performance.now();
    const first = last;
    const step = () => {
      const now = performance.now();
      frames.push(now - last);
      last = now;
      if (scroller.scrollTop + scroller.clientHeight >= scroller.scrollHeight - 1 || frames.length > maxFrames || now - first > 20000) {
        done({ frames: frames.slice(1), height: scroller.scrollHeight, reached: scroller.scrollTop + scroller.clientHeight });
        return;
      }
      scroller.scrollTop += 480;
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);`,
      maxFrames,
    );
  const describeScroll = (label, scroll) => {
    const sorted = [...scroll.frames].sort((a, b) => a - b);
    console.log(
      `${label} through ${Math.round(scroll.reached)} of ${scroll.height} px in ${scroll.frames.length} frames: median frame ${ms(median(scroll.frames))}, ` +
        `p95 ${ms(sorted[Math.floor(sorted.length * 0.95)])}, max ${ms(sorted[sorted.length - 1])}, ` +
        `${scroll.frames.filter((value) => value > 33).length} frames over 33 ms`,
    );
  };
  // First with the pictures fetched as the rows come into view (from this machine's mirror server,
  // which draws each stand-in on first request), then once more over the same rows with the
  // pictures already fetched: the second is the interface's and the web view's own work.
  const scroll = await scrollPicker(1e9);
  await pause(1000);
  const again = await scrollPicker(scroll.frames.length);
  const frames = scroll.frames;
  describeScroll("Scroll", scroll);
  describeScroll("Scroll again, pictures fetched", again);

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
  console.log(`Baseline, the same scroll over a plain full-window element: median frame ${ms(median(plain))}, max ${ms(Math.max(...plain))}`);
  console.log(
    `  ratio picker / plain: ${(median(frames) / median(plain)).toFixed(2)}; scrolling again: ${(median(again.frames) / median(plain)).toFixed(2)}   (target <= 1.2)`,
  );
} finally {
  await app.stop({ clean: true });
  mirror.close();
}
