// Pictures in the offline app. The catalog mirror server draws a stand-in for every load screen
// the public data lacks, so the slot cards show pictures and Copy makes its PNG from them (the
// stand-ins are fetched from another origin and must not taint the picture's canvas). Where no
// picture can be had, the picker's tiles draw the names instead of a broken image.
import assert from "node:assert/strict";
import { after, describe, test } from "node:test";

import { readClipboard } from "./artMirror.mjs";
import { startAppWithStorage, until } from "./harness.mjs";
import { STORAGE, click, startLayoutMirror } from "./layoutSupport.mjs";

const COPY = '[aria-label="Copy selected picks"]';
const state = (app) => app.run("return window.__DRAVOLIN_AUTOMATION__.state()");

describe("pictures in the offline app", () => {
  let mirror;
  let app;
  after(async () => {
    await app?.stop({ clean: true });
    await mirror?.close();
  });

  test("the stand-in pictures show on the cards and Copy puts the comp picture on the clipboard", async () => {
    mirror = await startLayoutMirror();
    app = await startAppWithStorage({ env: mirror.env, storage: STORAGE });
    await until(
      () =>
        app.run(
          "const images = [...document.querySelectorAll('.slot-card img')]; return images.length === 5 && images.every((image) => image.complete)",
        ),
      "the five pictures",
    );
    assert.deepEqual(
      await app.run("return [...document.querySelectorAll('.slot-card img')].map((image) => [image.naturalWidth, image.naturalHeight])"),
      Array(5).fill([308, 560]),
    );

    await until(() => app.run("return document.querySelector(arguments[0])?.disabled === false", COPY), "Copy enabled");
    // Clicked from a script: encoding the picture holds the page for seconds on a busy machine.
    await app.run("document.querySelector(arguments[0]).click()", COPY);
    await until(async () => /^Copied/.test((await state(app)).toast?.message ?? ""), "the copy", 120_000);
    assert.equal((await state(app)).statusMessage, "Copied 5 selected picks as an image.");
    const png = await readClipboard("image/png");
    assert.equal(png.subarray(0, 8).toString("hex"), "89504e470d0a1a0a");
    const scale = Math.min(4, Math.max(3, await app.run("return window.devicePixelRatio || 1"))) * 0.5;
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [Math.round(1416 * scale), Math.round(696 * scale)]);
    await app.stop({ clean: true });
    await mirror.close();
    app = undefined;
    mirror = undefined;
  });

  test("without pictures the picker's tiles show the names, never a broken image", async () => {
    mirror = await startLayoutMirror({ pictures: "missing" });
    app = await startAppWithStorage({ env: mirror.env, storage: STORAGE });
    await until(() => app.run("return document.querySelectorAll('.slot-card .skin-art-placeholder').length === 5"), "the cards' placeholders");
    // The shared skin line rule would leave the picker little to show; this is about pictures.
    await app.run(
      "[...document.querySelectorAll('.filter-bar label.toggle')].find((label) => label.textContent === 'Dravolinistic Only').querySelector('input').click()",
    );
    await click(app, "[data-slot-id=slot-1] .slot-art-open");
    await until(() => app.run("return !!document.querySelector('.skin-picker')"), "the picker");
    await until(() => app.run("return document.querySelectorAll('.picker-card').length > 0"), "the picker's tiles");
    // A picture that failed gives way to the name once its error has been handled, which on a
    // loaded machine can come after the load itself has ended.
    await until(
      () =>
        app.run(
          "return [...document.querySelectorAll('.picker-card img')].every((image) => image.complete && image.naturalWidth > 0)",
        ),
      "the tiles' failed pictures to give way to their names",
    );
    const tiles = await app.run(`
      const cards = [...document.querySelectorAll(".picker-card")];
      return {
        broken: cards.filter((card) => card.querySelector("img")).length,
        named: cards.filter((card) => {
          const placeholder = card.querySelector(".skin-art-placeholder");
          return placeholder && placeholder.getAttribute("aria-label") === card.querySelector(".picker-caption").textContent.split(" - ")[0];
        }).length,
        cards: cards.length,
      };`);
    assert.equal(tiles.broken, 0);
    assert.equal(tiles.named, tiles.cards);
  });
});
