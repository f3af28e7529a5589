// The smallest window (960 x 700) in every interface language, with five picks whose pictures
// cannot be fetched: each slot's art, skin name and player field show without scrolling, the art
// keeps a useful height, the placeholders show their whole text, and nothing overflows the page.
// DRAVOLIN_SCREENSHOTS=<folder> keeps a screenshot per language.
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { startAppWithStorage, until } from "./harness.mjs";
import { LANGUAGES, STORAGE, resize, settle, startLayoutMirror, switchLanguage } from "./layoutSupport.mjs";

const SHOTS = process.env.DRAVOLIN_SCREENSHOTS;

// What of each slot the user needs without scrolling, each wholly inside the visible part of
// the content area (and so above the footer).
const SLOT_LAYOUT = `
  const content = document.querySelector(".app-content");
  const area = content.getBoundingClientRect();
  const footer = document.querySelector(".app-footer").getBoundingClientRect();
  const bottom = Math.min(area.bottom, footer.top, innerHeight);
  const seen = (element) => {
    const rect = element.getBoundingClientRect();
    return rect.height > 0 && rect.top >= area.top - 0.5 && rect.bottom <= bottom + 0.5 && rect.left >= 0 && rect.right <= innerWidth + 0.5;
  };
  const parts = [[".slot-art", "art"], [".slot-skin-name", "skin name"], ['[aria-label^="Player source"]', "player field"]];
  const cards = [...document.querySelectorAll(".slot-card")];
  const cut = (element) => element.scrollHeight > element.clientHeight + 1 || element.scrollWidth > element.clientWidth + 1;
  return {
    scrollTop: content.scrollTop,
    hidden: cards.flatMap((card, index) =>
      parts.filter(([selector]) => !seen(card.querySelector(selector))).map(([, name]) => "slot " + (index + 1) + " " + name)),
    artHeights: cards.map((card) => Math.round(card.querySelector(".slot-art").getBoundingClientRect().height)),
    placeholders: document.querySelectorAll(".slot-card .skin-art-placeholder").length,
    cutPlaceholders: [...document.querySelectorAll(".slot-card .skin-art-placeholder-text > span")].filter(cut).map((span) => span.textContent),
    pageOverflow: [document.documentElement.scrollWidth - innerWidth, document.documentElement.scrollHeight - innerHeight],
  };`;

describe("the smallest window in every language", () => {
  let mirror;
  let app;

  before(async () => {
    mirror = await startLayoutMirror({ pictures: "missing" });
    app = await startAppWithStorage({ env: mirror.env, storage: STORAGE });
    await until(() => app.run("return document.querySelectorAll('.slot-skin-name').length === 5"), "the slot cards");
    await resize(app, 960, 700);
    if (SHOTS) await mkdir(SHOTS, { recursive: true });
  });

  after(async () => {
    await app?.stop({ clean: true });
    await mirror?.close();
  });

  for (const language of LANGUAGES) {
    test(`${language}: each slot's art, skin name and player field show without scrolling`, async () => {
      await switchLanguage(app, language);
      // Every picture has failed (or been replaced) once nothing is still loading.
      await until(
        () => app.run("return [...document.querySelectorAll('.slot-card img')].every((image) => image.complete)"),
        "the pictures to settle",
      );
      await settle(app);
      const measured = await app.run(SLOT_LAYOUT);
      if (SHOTS) await app.screenshot(path.join(SHOTS, `slots-960x700-${language}.png`));
      assert.equal(measured.scrollTop, 0);
      assert.deepEqual(measured.hidden, []);
      assert.ok(Math.min(...measured.artHeights) >= 150, `art ${measured.artHeights.join(", ")} px high`);
      assert.deepEqual(measured.pageOverflow, [0, 0]);
      assert.equal(measured.placeholders, 5);
      assert.deepEqual(measured.cutPlaceholders, []);
    });
  }
});
