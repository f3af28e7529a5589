import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { startMirrorServer } from "../../tools/catalog-server/server.mjs";
import { catalogEnv, startApp, until } from "./harness.mjs";


const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";

/** A WebDriver element reference for the first element a script returns. */
async function element(app, script, ...args) {
  const found = await app.run(script, ...args);
  assert.ok(found?.[ELEMENT], `no element for: ${script}`);
  return found[ELEMENT];
}

const byCss = (app, selector) => element(app, "return document.querySelector(arguments[0])", selector);

/** The input a filter-bar label names. */
const filterField = (app, label) =>
  element(
    app,
    `const label = [...document.querySelectorAll('.filter-bar label')].find((l) => l.textContent === arguments[0]);
     return label && document.getElementById(label.htmlFor);`,
    label,
  );

async function type(app, elementId, text) {
  await app.call("POST", `/element/${elementId}/click`, {});
  await app.call("POST", `/element/${elementId}/value`, { text });
}

const slotOrder = (app) => app.run("return [...document.querySelectorAll('[data-slot-id]')].map((card) => card.dataset.slotId)");
const inputValue = (app, selector) => app.run("return document.querySelector(arguments[0])?.value ?? null", selector);

// A stored collection of the local player: two Ahri skins, one Jinx skin.
const COLLECTION = {
  summonerId: 4242,
  puuid: "e2e0e2e0-0000-4000-8000-000000000042",
  gameName: "Builder",
  tagLine: "E2E",
  profileIconId: 1,
  displayName: "Builder#E2E",
  updatedAt: "2026-05-01T10:00:00.000Z",
  ownedSkinIds: [103015, 103028, 222004],
  ownedChromaIdsBySkinId: {},
  championMasteryLevels: { 103: 7 },
};

describe("the comp builder in the real app", () => {
  let mirror;
  before(async () => {
    mirror = await startMirrorServer({ port: 0 });
  });
  after(() => mirror?.close());

  test("assign, pick through the picker, drag, override, and the slots survive a restart", async () => {
    const env = catalogEnv(mirror);
    const seed = await startApp({ env });
    const home = seed.home;
    try {
      await seed.run("localStorage.setItem('dravolin:local-collection:v1', JSON.stringify(arguments[0]))", COLLECTION);
    } finally {
      await seed.stop();
    }

    const app = await startApp({ home, env });
    try {
      // The catalog has arrived when the self player's count can be shown.
      await until(() => app.run("return !!document.querySelector('[data-slot-id=slot-1]')"), "the slot cards");

      // "all champions" in slot 1's player field assigns All Skins.
      await type(app, await byCss(app, '[aria-label="Player source for slot 1"]'), "all champions");
      await until(async () => (await inputValue(app, '[aria-label="Player source for slot 1"]')) === "All Skins", "All Skins assigned");
      // With one player the skin-line rule keeps only lines that player can complete; this walk
      // through checks the plain candidate list, so the rule is turned off.
      await app.run(
        "[...document.querySelectorAll('.filter-bar label.toggle')].find((label) => label.textContent === 'Dravolinistic Only').querySelector('input').click()",
      );
      await until(
        () => app.run("return !document.querySelector('.filter-bar label.toggle input').checked"),
        "Dravolinistic Only off",
      );
      const detail = await app.run("return document.querySelector('[data-slot-id=slot-1] .slot-detail').textContent");
      assert.match(detail, /^\d+ skins$/);

      // The picker lists every non-base skin for All Skins.
      await app.call("POST", `/element/${await byCss(app, "[data-slot-id=slot-1] .slot-art-open")}/click`, {});
      await until(() => app.run("return !!document.querySelector('.skin-picker')"), "the picker");
      const allCount = await app.run("return document.querySelector('.picker-count').textContent");
      assert.equal(allCount, `${detail}`.replace(/ skins$/, " skins"));

      // Typed champion text narrows the picker without Enter.
      await type(app, await filterField(app, "Champion"), "ahr");
      await until(async () => (await app.run("return document.querySelector('.picker-count').textContent")) === "4 skins", "four Ahri skins");
      const captions = await app.run("return [...document.querySelectorAll('.picker-caption')].map((c) => c.textContent)");
      assert.deepEqual(captions, ["Arcade Ahri", "Dynasty Ahri", "K/DA Ahri", "K/DA ALL OUT Ahri"]);
      const kda = await element(
        app,
        "return [...document.querySelectorAll('.picker-card')].find((card) => card.querySelector('.picker-caption').textContent === 'K/DA Ahri')",
      );
      await app.call("POST", `/element/${kda}/click`, {});
      await until(() => app.run("return !document.querySelector('.skin-picker')"), "the picker to close");
      assert.equal(await app.run("return document.querySelector('[data-slot-id=slot-1] .slot-skin-name').textContent"), "K/DA Ahri");

      // Drag Jungle onto Support with real pointer actions on the lane labels.
      const jungle = await byCss(app, "[data-slot-id=slot-2] .slot-lane");
      const support = await byCss(app, "[data-slot-id=slot-5] .slot-lane");
      await app.pointer([
        { type: "pointerMove", origin: { [ELEMENT]: jungle }, x: 0, y: 0, duration: 0 },
        { type: "pointerDown", button: 0 },
        { type: "pointerMove", origin: "pointer", x: 20, y: 0, duration: 50 },
        { type: "pointerMove", origin: { [ELEMENT]: support }, x: 0, y: 0, duration: 300 },
        { type: "pointerUp", button: 0 },
      ]);
      assert.deepEqual(await slotOrder(app), ["slot-1", "slot-3", "slot-4", "slot-5", "slot-2"]);
      assert.equal(await app.run("return document.querySelector('.drag-preview')"), null);

      // "12a34" in a slot's mastery override shows 123.
      await type(app, await byCss(app, '[aria-label="Mastery override for slot 1"]'), "12a34");
      assert.equal(await inputValue(app, '[aria-label="Mastery override for slot 1"]'), "123");
      // Give the store a moment to write the record before the app goes.
      await new Promise((resolve) => setTimeout(resolve, 300));
    } finally {
      await app.stop();
    }

    const again = await startApp({ home, env });
    try {
      await until(() => again.run("return !!document.querySelector('[data-slot-id=slot-1] .slot-skin-name')"), "the slot cards");
      await until(
        async () => (await again.run("return document.querySelector('[data-slot-id=slot-1] .slot-skin-name').textContent")) === "K/DA Ahri",
        "the stored pick",
      );
      assert.deepEqual(await slotOrder(again), ["slot-1", "slot-3", "slot-4", "slot-5", "slot-2"]);
      assert.equal(await inputValue(again, '[aria-label="Player source for slot 1"]'), "All Skins");
      assert.equal(await inputValue(again, '[aria-label="Mastery override for slot 1"]'), "123");
    } finally {
      await again.stop({ clean: true });
    }
  });

  test("the explanation dialog, the lore note and a suggestion chosen by keyboard", async () => {
    const env = catalogEnv(mirror);
    const app = await startApp({ env });
    try {
      await until(() => app.run("return !!document.querySelector('.filter-bar')"), "the filter bar");
      const dialogOpen = () => app.run("return !!document.querySelector('dialog[open]')");

      await app.call("POST", `/element/${await byCss(app, '[aria-label="Explain Dravolinistic Only"]')}/click`, {});
      await until(dialogOpen, "the explanation dialog");
      assert.equal(await app.run("return document.querySelector('dialog[open] h2').textContent"), "Shared skin line checks");
      const gotIt = await element(app, "return [...document.querySelectorAll('dialog[open] button')].find((b) => b.textContent === 'Got it')");
      await app.call("POST", `/element/${gotIt}/click`, {});
      await until(async () => !(await dialogOpen()), "Got it to close the dialog");

      // A click outside the dialog's panel closes it too.
      await app.call("POST", `/element/${await byCss(app, '[aria-label="Explain Dravolinistic Only"]')}/click`, {});
      await until(dialogOpen, "the explanation dialog again");
      await app.clickAt(8, 300);
      await until(async () => !(await dialogOpen()), "an outside click to close the dialog");

      await app.call("POST", `/element/${await byCss(app, '[aria-label="Explain Lore filter"]')}/click`, {});
      assert.equal(await app.run("return document.querySelector('.field-note')?.textContent ?? null"), "Location/Species/Faction");

      // Type part of a name, move to the first suggestion with the arrow key and take it with Enter.
      const champion = await filterField(app, "Champion");
      await type(app, champion, "jin");
      await app.call("POST", `/element/${champion}/value`, { text: "\uE015\uE007" });
      await until(
        async () => (await app.run("return [...document.querySelectorAll('.chip')].map((chip) => chip.firstChild.textContent)")).includes("Champion: Jinx"),
        "the Jinx chip",
      );
      assert.equal(await app.run("return document.activeElement.getAttribute('role')"), "combobox");
    } finally {
      await app.stop({ clean: true });
    }
  });
});
