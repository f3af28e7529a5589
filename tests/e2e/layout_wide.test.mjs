// A 1920 x 1080 window: with five picks shown nothing overflows (no scrollbar appears), the art
// takes the room there is, and the Settings and Data tabs spread over the window's width;
// also the heart of "Buy Me a Coffee ❤️" is drawn, in colour.
// DRAVOLIN_SCREENSHOTS=<folder> keeps a screenshot of each.
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { startAppWithStorage, until } from "./harness.mjs";
import { STORAGE, TABS, openTab, resize, settle, startLayoutMirror, switchLanguage } from "./layoutSupport.mjs";

const SHOTS = process.env.DRAVOLIN_SCREENSHOTS;

const BUILD_LAYOUT = `
  const content = document.querySelector(".app-content");
  return {
    contentOverflow: [content.scrollHeight - content.clientHeight, content.scrollWidth - content.clientWidth],
    pageOverflow: [document.documentElement.scrollWidth - innerWidth, document.documentElement.scrollHeight - innerHeight],
    artHeights: [...document.querySelectorAll(".slot-art")].map((art) => Math.round(art.getBoundingClientRect().height)),
  };`;

// How much of the content area's width the tab's widest block takes.
const TAB_WIDTH = `
  const content = document.querySelector(".app-content");
  const style = getComputedStyle(content);
  const inner = content.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const view = document.querySelector(".tab-view");
  const widest = Math.max(...[...view.querySelectorAll("*")].map((element) => element.getBoundingClientRect().right));
  const left = view.getBoundingClientRect().left;
  return { used: Math.round(((widest - left) / inner) * 100), overflow: content.scrollWidth - content.clientWidth };`;

describe("a 1920 x 1080 window", () => {
  let mirror;
  let app;

  before(async () => {
    mirror = await startLayoutMirror();
    app = await startAppWithStorage({ env: mirror.env, storage: STORAGE });
    await until(() => app.run("return document.querySelectorAll('.slot-skin-name').length === 5"), "the slot cards");
    await resize(app, 1920, 1080);
    if (SHOTS) await mkdir(SHOTS, { recursive: true });
  });

  after(async () => {
    await app?.stop({ clean: true });
    await mirror?.close();
  });

  for (const language of ["en_US", "de_DE"]) {
    test(`${language}: five picks shown, nothing overflows and the art takes the room`, async () => {
      await switchLanguage(app, language);
      await until(
        () => app.run("return [...document.querySelectorAll('.slot-card img')].every((image) => image.complete && image.naturalWidth === 308)"),
        "the pictures",
      );
      await settle(app);
      const measured = await app.run(BUILD_LAYOUT);
      if (SHOTS) await app.screenshot(path.join(SHOTS, `slots-1920x1080-${language}.png`));
      assert.deepEqual(measured.contentOverflow, [0, 0]);
      assert.deepEqual(measured.pageOverflow, [0, 0]);
      assert.ok(Math.min(...measured.artHeights) >= 450, `art ${measured.artHeights.join(", ")} px high`);

      // (The Friends tab's panels need a signed-in account and the cloud; its sheet follows the
      // same rule.)
      for (const tab of ["settings", "data"]) {
        await openTab(app, TABS[tab]);
        await until(() => app.run("return document.querySelector('.tab-view')?.dataset.tab === arguments[0]", tab), tab);
        await settle(app);
        const width = await app.run(TAB_WIDTH);
        if (SHOTS) await app.screenshot(path.join(SHOTS, `${tab}-1920x1080-${language}.png`));
        assert.ok(width.used >= 90, `${tab} uses ${width.used} % of the width`);
        assert.equal(width.overflow, 0);
      }
      await openTab(app, TABS.builder);
    });
  }

  test('the heart of "Buy Me a Coffee ❤️" is drawn, in colour', async () => {
    await openTab(app, TABS.about);
    await until(
      () => app.run("return [...document.querySelectorAll('button')].some((b) => b.textContent === 'Buy Me a Coffee ❤️')"),
      "the About tab",
    );
    // The heart drawn in the button's own font list, in grey: a colour emoji font draws it red,
    // a plain font in the grey it was given, a missing glyph as an empty box.
    const drawn = await app.run(`
      const button = [...document.querySelectorAll("button")].find((b) => b.textContent === "Buy Me a Coffee ❤️");
      const style = getComputedStyle(button);
      const canvas = document.createElement("canvas");
      canvas.width = canvas.height = 64;
      const context = canvas.getContext("2d");
      context.font = style.fontWeight + " 40px " + style.fontFamily;
      context.textBaseline = "top";
      context.fillStyle = "#808080";
      context.fillText("\\u2764\\ufe0f", 4, 8);
      const data = context.getImageData(0, 0, 64, 64).data;
      let inked = 0;
      let red = 0;
      for (let i = 0; i < data.length; i += 4) {
        if (data[i + 3] < 128) continue;
        inked += 1;
        if (data[i] - Math.max(data[i + 1], data[i + 2]) > 60) red += 1;
      }
      return { inked, red };`);
    if (SHOTS) await app.screenshot(path.join(SHOTS, "about-1920x1080.png"));
    assert.ok(drawn.red > 100, `the heart: ${JSON.stringify(drawn)}`);
  });
});
