import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { startMirrorServer } from "../../tools/catalog-server/server.mjs";
import { ROOT, catalogEnv, startAppWithStorage, storedSlot, until, untilRandomReady } from "./harness.mjs";

// Lore targets come from the cloud's lore index (scripts/test starts a local cloud and sets this).
const cloudUrl = process.env.DRAVOLIN_CLOUD_URL ?? "";
// The real game data beside the repository, when this machine has it: the project's small
// catalog has too few chromas and lore champions for three modes in a row on five slots.
const REAL_MIRROR =
  process.env.DRAVOLIN_REAL_CATALOG_MIRROR || path.resolve(ROOT, "../shared/catalog-mirror");
const hasRealMirror = existsSync(path.join(REAL_MIRROR, "ddragon/api/versions.json"));
const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";

/*
 * The filter fields once re-rendered without end as soon as two of them held chips: the
 * production build replaced the whole window by "Dravolin hit a UI error — Minified React error
 * #185", and "Try again" drew it again. Five "All Skins" slots and Random in Lore, then Chroma,
 * then Skin mode got there; so did a Skin Line chip and then the Chroma field.
 */

const FIVE_ALL_SKINS = [0, 1, 2, 3, 4].map((index) => storedSlot(index, { sourceId: "all" }));

const broken = (app) => app.run("return document.querySelector('.render-error')?.textContent ?? null");
const playerFields = (app) =>
  app.run("return document.querySelectorAll('[aria-label^=\"Player source for slot\"]').length");
const chips = (app) =>
  app.run("return [...document.querySelectorAll('.chip')].map((chip) => chip.firstChild.textContent)");

async function element(app, script, ...args) {
  const found = await app.run(script, ...args);
  assert.ok(found, script);
  return found[ELEMENT];
}

async function clickText(app, selector, text) {
  const id = await element(
    app,
    "return [...document.querySelectorAll(arguments[0])].find((element) => element.textContent === arguments[1]) ?? null",
    selector,
    text,
  );
  await app.call("POST", `/element/${id}/click`, {});
}

const status = (app) => app.run("return window.__DRAVOLIN_AUTOMATION__.state().statusMessage");

/**
 * Presses Random in `mode` and resolves with the status line once the search has ended (the
 * cases follow each other so that each ends on another status than the one before), or with
 * the error panel's text if the page broke.
 */
async function randomIn(app, mode) {
  await clickText(app, ".random-mode button", mode);
  const before = await status(app);
  await clickText(app, ".random-button", "Random");
  let said = null;
  await until(async () => {
    said = await broken(app);
    if (said) return true;
    const busy = await app.run("return document.querySelector('.random-button').getAttribute('aria-busy')");
    said = await status(app);
    return busy !== "true" && said !== before;
  }, `Random in ${mode} mode`);
  return said;
}

/** The input of the filter field labelled `label`. */
const filterInput = (app, label) =>
  element(
    app,
    "return [...document.querySelectorAll('.filter-field')].find((field) => field.querySelector('label')?.textContent === arguments[0])?.querySelector('input') ?? null",
    label,
  );

/** The Build tab is still drawn: no error panel and all five slots, after the page settled. */
async function assertStillDrawn(app, what) {
  await app.waitForIdle();
  assert.equal(await broken(app), null, what);
  assert.equal(await playerFields(app), 5, what);
}

/** The app on `root`'s catalog with five "All Skins" slots and Lane Fit off, ready for Random. */
async function startOnFiveAllSkins(root) {
  const mirror = await startMirrorServer({ port: 0, ...(root ? { root } : {}) });
  const app = await startAppWithStorage({
    env: catalogEnv(mirror),
    storage: { "dravolin:loadout:v1": FIVE_ALL_SKINS, "dravolin:lane-fit:v1": false },
  });
  await untilRandomReady(app);
  return { mirror, app };
}

describe("the Build tab stays drawn in the real app", () => {
  let started;
  before(async () => {
    started = await startOnFiveAllSkins();
  });
  after(async () => {
    await started?.app.stop({ clean: true });
    started?.mirror.close();
  });

  // Two fields with chips on the small catalog: its one chroma is on four skins, too few for
  // five slots, so the Chroma field offers nothing and a rarity makes the second chip.
  test("a Skin Line chip, then a click into the Chroma field and a Skin Rarity chip", async () => {
    const { app } = started;
    const skinLine = await filterInput(app, "Skin Line");
    await app.call("POST", `/element/${skinLine}/value`, { text: "Arcade" });
    await until(async () => (await chips(app)).includes("Skin Line: Arcade"), "the Skin Line chip");
    const chroma = await filterInput(app, "Chroma");
    await app.call("POST", `/element/${chroma}/click`, {});
    await assertStillDrawn(app, "after a click into the Chroma field");
    const rarity = await filterInput(app, "Skin Rarity");
    await app.call("POST", `/element/${rarity}/value`, { text: "Epic" });
    await until(
      async () => (await chips(app)).includes("Skin Rarity: Epic") || (await broken(app)),
      "the Skin Rarity chip",
    );
    await assertStillDrawn(app, "with a Skin Line and a Skin Rarity chip");
  });
});

describe(
  "Random in Lore, then Chroma, then Skin mode on the real game data",
  {
    skip:
      (!hasRealMirror && "needs the real catalog mirror") ||
      (cloudUrl === "" && "the lore index comes from the local cloud"),
  },
  () => {
    let started;
    before(async () => {
      started = await startOnFiveAllSkins(REAL_MIRROR);
    });
    after(async () => {
      await started?.app.stop({ clean: true });
      started?.mirror.close();
    });

    test("five All Skins slots keep the Build tab drawn", async () => {
      const { app } = started;
      const done =
        /^(Randomized .+ comp with lanes locked\.|No Results Found for the current assigned players and filters\..*)$/;
      for (const mode of ["Lore", "Chroma", "Skin"]) {
        const said = await randomIn(app, mode);
        assert.match(said, done, `Random in ${mode} mode`);
        await assertStillDrawn(app, `after Random in ${mode} mode`);
      }
      const shown = await chips(app);
      const fields = ["Lore", "Chroma", "Skin Line"].filter((field) =>
        shown.some((chip) => chip.startsWith(`${field}: `)),
      );
      assert.ok(fields.length >= 2, `chips in two fields at least: ${JSON.stringify(shown)}`);
    });
  },
);
