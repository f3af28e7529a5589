// Suggestion lists at the smallest window (960 x 700) and at 1920 x 1080: each item the list
// shows is inside the window and is what a click at its centre reaches (not the footer or the
// edge of the scrolling content area), and a real click on the lowest slot's list takes effect.
// DRAVOLIN_SCREENSHOTS=<folder> keeps a screenshot of the last slot's open list at each size.
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { startAppWithStorage, until } from "./harness.mjs";
import { ELEMENT, STORAGE, click, resize, settle, startLayoutMirror } from "./layoutSupport.mjs";

const SHOTS = process.env.DRAVOLIN_SCREENSHOTS;
const PLAYERS = ["None", "All Skins", "Any Collection", "Layout#E2E"];

// The open list's items the user cannot see or reach: outside the window, or under something
// else at their centre. Items scrolled out of a long list's own box (their centre outside it)
// do not count.
const UNREACHABLE_ITEMS = `
  const menu = document.querySelector(".suggest-menu--open");
  if (!menu) return null;
  const box = menu.getBoundingClientRect();
  const items = [...menu.querySelectorAll("li")].filter((item) => {
    const rect = item.getBoundingClientRect();
    const middle = rect.top + rect.height / 2;
    return middle > box.top && middle < box.bottom;
  });
  const unreachable = items.filter((item) => {
    const rect = item.getBoundingClientRect();
    const inside = rect.top >= 0 && rect.left >= 0 && rect.bottom <= innerHeight && rect.right <= innerWidth;
    const hit = document.elementFromPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
    return !inside || !(hit === item || item.contains(hit));
  });
  return { shown: items.map((item) => item.textContent), unreachable: unreachable.map((item) => item.textContent) };`;

const FIELDS = [
  ['[aria-label="Player source for slot 1"]', PLAYERS],
  ['[aria-label="Player source for slot 5"]', PLAYERS],
  ['[aria-label="Champion lock for slot 3"]', null],
  // The Champion filter of the filter bar.
  [".filter-row--fields > :nth-child(2) input", null],
];

describe("suggestion lists in the real app", () => {
  let mirror;
  let app;

  before(async () => {
    mirror = await startLayoutMirror();
    app = await startAppWithStorage({ env: mirror.env, storage: STORAGE });
    await until(() => app.run("return document.querySelectorAll('.slot-skin-name').length === 5"), "the slot cards");
    if (SHOTS) await mkdir(SHOTS, { recursive: true });
  });

  after(async () => {
    await app?.stop({ clean: true });
    await mirror?.close();
  });

  for (const [width, height] of [
    [960, 700],
    [1920, 1080],
  ]) {
    test(`${width} x ${height}: every list opens inside the window, above the footer`, async () => {
      await resize(app, width, height);
      // A short window folds the filter fields away; the user opens them with "Filters".
      if (await app.run("const fold = document.querySelector('.filter-fold'); return !!fold && getComputedStyle(fold).display !== 'none'")) {
        await click(app, ".filter-fold");
        await until(() => app.run("return !!document.querySelector('.filter-row--fields').offsetHeight"), "the filter fields");
      }
      for (const [selector, items] of FIELDS) {
        await click(app, selector);
        await until(() => app.run("return !!document.querySelector('.suggest-menu--open li')"), `the list of ${selector}`);
        await settle(app);
        const measured = await app.run(UNREACHABLE_ITEMS);
        if (items) assert.deepEqual(measured.shown, items, selector);
        assert.ok(measured.shown.length > 0, `${selector}: no item in view`);
        assert.deepEqual(measured.unreachable, [], `${selector}: items out of reach`);
        if (SHOTS && selector.includes("slot 5")) await app.screenshot(path.join(SHOTS, `menu-${width}x${height}.png`));
        await app.run("document.activeElement.blur()");
        await until(() => app.run("return !document.querySelector('.suggest-menu--open')"), "the list to close");
      }

      // WebDriver refuses a click on an element that something else covers.
      await click(app, '[aria-label="Player source for slot 5"]');
      await until(() => app.run("return !!document.querySelector('.suggest-menu--open li')"), "slot 5's list");
      const allSkins = await app.run(
        "return [...document.querySelectorAll('.suggest-menu--open li')].find((item) => item.textContent === 'All Skins')",
      );
      await app.call("POST", `/element/${allSkins[ELEMENT]}/click`, {});
      await until(
        async () => (await app.run(`return document.querySelector('[aria-label="Player source for slot 5"]').value`)) === "All Skins",
        "All Skins chosen for slot 5",
      );
      await app.run("document.activeElement.blur()");
    });
  }
});
