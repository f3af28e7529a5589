import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { decodePng, readClipboard, startArtMirror } from "./artMirror.mjs";
import { startApp, storedSlot, until } from "./harness.mjs";

const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";
const ENTER = "\uE007";

// The local player's stored collection and the stored comp the app starts with (the record
// kept before per-account records, which seeds this account).
const COLLECTION = {
  summonerId: 4243,
  puuid: "e2e0e2e0-0000-4000-8000-000000000043",
  gameName: "Saver",
  tagLine: "E2E",
  profileIconId: 1,
  displayName: "Saver#E2E",
  updatedAt: "2026-05-01T10:00:00.000Z",
  ownedSkinIds: [103015, 222004],
  ownedChromaIdsBySkinId: {},
  championMasteryLevels: {},
};

const slot = storedSlot;

const TWO_PICKS = [0, 1, 2, 3, 4].map((position) =>
  position === 0
    ? slot(0, { sourceId: "self", selectedSkinId: 103015 })
    : position === 3
      ? slot(3, { sourceId: "self", selectedSkinId: 222004 })
      : slot(position),
);

// Five Arcade skins from "All Skins" (Battle Boss counts as Arcade).
const ARCADE = [103007, 21007, 9040, 81009, 145017].map((skinId, position) =>
  slot(position, { sourceId: "all", selectedSkinId: skinId }),
);

async function seededApp(env, slots) {
  const seed = await startApp({ env });
  try {
    await seed.run(
      `localStorage.setItem('dravolin:local-collection:v1', JSON.stringify(arguments[0]));
       localStorage.setItem('dravolin:loadout:v1', JSON.stringify(arguments[1]));`,
      COLLECTION,
      slots,
    );
  } finally {
    await seed.stop();
  }
  return startApp({ home: seed.home, env });
}

async function click(app, selector) {
  const found = await app.run("return document.querySelector(arguments[0])", selector);
  assert.ok(found?.[ELEMENT], `no element for ${selector}`);
  await app.call("POST", `/element/${found[ELEMENT]}/click`, {});
}

const state = (app) => app.run("return window.__DRAVOLIN_AUTOMATION__.state()");
const COPY = '[aria-label="Copy selected picks"]';
const SAVE = '.filter-actions [aria-label="Save"]';

describe("saved comps and the clipboard in the real app", () => {
  let mirror;
  after(() => mirror?.close());

  describe("with load-screen art served", () => {
    before(async () => {
      mirror = await startArtMirror({ images: "served" });
    });
    after(async () => {
      await mirror.close();
      mirror = undefined;
    });

    test("save two pairings under a cleaned name; the card survives a restart, loads and deletes", async () => {
      const app = await seededApp(mirror.env, TWO_PICKS);
      const home = app.home;
      try {
        await until(() => app.run("return document.querySelector(arguments[0])?.disabled === false", SAVE), "Save enabled");
        await click(app, SAVE);
        await until(() => app.run("return document.activeElement?.id === 'save-dialog-name'"), "the focused name field");
        // A click beside the dialog keeps it open.
        await app.clickAt(8, 300);
        assert.equal(await app.run("return !!document.querySelector('dialog[open].save-dialog')"), true);

        const field = await app.run("return document.getElementById('save-dialog-name')");
        await app.call("POST", `/element/${field[ELEMENT]}/value`, { text: "Top-lane <3 comp!" });
        assert.equal(await app.run("return document.getElementById('save-dialog-name').value"), "Top-lane 3 comp!");
        await app.call("POST", `/element/${field[ELEMENT]}/value`, { text: ENTER });
        await until(async () => (await state(app)).statusMessage === "Saved 2 pairings.", "the save");
        assert.equal(await app.run("return !!document.querySelector('dialog[open]')"), false);
        // Give the store a moment to write the record before the app goes.
        await new Promise((resolve) => setTimeout(resolve, 300));
      } finally {
        await app.stop();
      }

      const again = await startApp({ home, env: mirror.env });
      try {
        await until(() => again.run("return !!document.querySelector('.tab-bar')"), "the tabs");
        await again.run("[...document.querySelectorAll('.tab-bar button')].find((b) => b.textContent === 'Saved').click()");
        await until(() => again.run("return !!document.querySelector('.saved-card')"), "the saved card");
        const card = await again.run(
          `const card = document.querySelector('.saved-card');
           return {
             title: card.querySelector('.saved-card-title').textContent,
             skins: [...card.querySelectorAll('.saved-pairing-skin')].map((e) => e.textContent),
             players: [...card.querySelectorAll('.saved-pairing-player')].map((e) => e.textContent),
             notes: [...card.querySelectorAll('.saved-pairing-note')].map((e) => e.textContent),
             art: card.querySelectorAll('.saved-pairing-image').length,
           };`,
        );
        assert.match(card.title, /^Top-lane 3 comp! - [A-Z][a-z]{2} \d{1,2}, \d{1,2}:\d{2}\s?[AP]M$/);
        assert.deepEqual(card.skins, ["K/DA Ahri", "Star Guardian Jinx"]);
        assert.deepEqual(card.players, ["Saver#E2E", "Saver#E2E"]);
        assert.deepEqual(card.notes, ["Ahri", "Jinx"]);
        await until(() => again.run("return document.querySelectorAll('.saved-pairing-image').length === 2"), "the art");

        // Clear the comp, then Load brings it back on the Build tab.
        await again.run("[...document.querySelectorAll('.tab-bar button')].find((b) => b.textContent === 'Build').click()");
        await until(() => again.run("return !!document.querySelector('.filter-actions')"), "the Build tab");
        await again.run("[...document.querySelectorAll('.filter-actions button')].find((b) => b.textContent === 'Reset All').click()");
        await until(() => again.run("return document.querySelector(arguments[0])?.disabled === true", SAVE), "an empty comp");
        await again.run("[...document.querySelectorAll('.tab-bar button')].find((b) => b.textContent === 'Saved').click()");
        await until(() => again.run("return !!document.querySelector('.saved-card')"), "the saved card again");
        await again.run("[...document.querySelectorAll('.saved-card button')].find((b) => b.textContent === 'Load').click()");
        await until(() => again.run("return !!document.querySelector('[data-slot-id=slot-4] .slot-skin-name')"), "the loaded comp");
        const names = await again.run(
          "return [...document.querySelectorAll('[data-slot-id]')].map((c) => c.querySelector('.slot-skin-name')?.textContent.trim() || null)",
        );
        assert.deepEqual(names, ["K/DA Ahri", null, null, "Star Guardian Jinx", null]);

        await again.run("[...document.querySelectorAll('.tab-bar button')].find((b) => b.textContent === 'Saved').click()");
        await until(() => again.run("return !!document.querySelector('.saved-card')"), "the saved card once more");
        await again.run("[...document.querySelectorAll('.saved-card button')].find((b) => b.textContent === 'Delete').click()");
        await until(
          () => again.run("return document.querySelector('.saved-empty')?.textContent === 'No saved builds yet'"),
          "the empty list",
        );
      } finally {
        await again.stop({ clean: true });
      }
    });

    test("Copy puts the five-card picture on the clipboard as a PNG", async () => {
      const app = await seededApp(mirror.env, ARCADE);
      try {
        await until(() => app.run("return document.querySelector(arguments[0])?.disabled === false", COPY), "Copy enabled");
        assert.equal(await app.run("return document.querySelector(arguments[0]).dataset.tooltip", COPY), "Copy to Clipboard");
        // Every binary call the page itself makes is counted; the picture worker's are not.
        await app.run(
          `window.__pageHostCalls = 0;
           const pageFetch = window.fetch;
           window.fetch = (input, init) => {
             if (String(input instanceof Request ? input.url : input).includes("/.host-call")) window.__pageHostCalls += 1;
             return pageFetch(input, init);
           };`,
        );
        // Clicked from a script: the WebDriver click answers only once the page is free again,
        // and encoding the picture holds the page for seconds on a busy machine.
        await app.run("document.querySelector(arguments[0]).click()", COPY);
        await until(async () => (await state(app)).toast?.message === "Copied image", "the copy", 120_000);
        assert.equal((await state(app)).statusMessage, "Copied 5 selected picks as an image.");

        // The host encoded it: the drawn pixels were read back instead of encoded, and sent to the
        // host by the picture worker, never through the page (whose own calls are counted).
        const steps = await app.run(
          "return performance.getEntriesByType('measure').map((entry) => entry.name).filter((name) => name.startsWith('dravolin:copy-'))",
        );
        assert.deepEqual(steps, [
          "dravolin:copy-fetch",
          "dravolin:copy-draw",
          "dravolin:copy-pixels",
          "dravolin:copy-send",
        ]);
        assert.equal(await app.run("return window.__pageHostCalls"), 0);

        // Offered to other programs as a PNG, which decodes whole at the picture's size.
        const targets = (await readClipboard("TARGETS")).toString("utf8").split("\n");
        assert.ok(targets.includes("image/png"), `the clipboard offers ${targets.join(", ")}`);
        const png = await readClipboard("image/png");
        assert.equal(png.subarray(0, 8).toString("hex"), "89504e470d0a1a0a");
        const scale = Math.min(4, Math.max(3, await app.run("return window.devicePixelRatio || 1"))) * 0.5;
        const size = [Math.round(1416 * scale), Math.round(696 * scale)];
        const decoded = await decodePng(png);
        assert.deepEqual([decoded.width, decoded.height], size);
        assert.equal(decoded.rgba.length, size[0] * size[1] * 4);
        // Drawn, not blank: the picture is opaque (its background covers it) and not one colour.
        assert.equal(decoded.rgba[3], 255);
        assert.ok(new Set(decoded.rgba.subarray(0, 4 * size[0] * 40)).size > 8, "the picture has content");
      } finally {
        await app.stop({ clean: true });
      }
    });
  });

  test("with the image host unreachable, Copy falls back to the text table and says why", async () => {
    mirror = await startArtMirror({ images: "unreachable" });
    const app = await seededApp(mirror.env, TWO_PICKS);
    try {
      await until(() => app.run("return document.querySelector(arguments[0])?.disabled === false", COPY), "Copy enabled");
      await app.run("document.querySelector(arguments[0]).click()", COPY);
      // The status is read with the toast: a background load (friends' collections, which need the
      // League client this run has none of) may write the status line a moment later.
      let copied;
      await until(
        async () => (copied = await state(app)).toast?.message === "Copied text fallback",
        "the text fallback",
        60_000,
      );
      assert.match(
        copied.statusMessage,
        /^Image clipboard failed, so Dravolin copied text instead: Image request failed \(.+\)\.$/,
      );
      const text = (await readClipboard("UTF8_STRING")).toString("utf8");
      assert.equal(
        text,
        [
          "**Dravolin Comp**",
          "```text",
          "Role  Player     Skin",
          "Top   Saver#E2E  K/DA Ahri",
          "Bot   Saver#E2E  Star Guardian Jinx",
          "```",
        ].join("\n"),
      );
    } finally {
      await app.stop({ clean: true });
    }
  });
});
