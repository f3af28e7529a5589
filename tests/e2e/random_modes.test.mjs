import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { startMirrorServer } from "../../tools/catalog-server/server.mjs";
import { catalogEnv, startAppWithStorage, storedSlot, until, untilRandomReady } from "./harness.mjs";

// The local cloud of this run (scripts/test starts one and sets DRAVOLIN_CLOUD_URL); the app
// reads it from the environment it inherits.
const cloudUrl = process.env.DRAVOLIN_CLOUD_URL ?? "";
const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";
const ENTER = "\uE007";

// The fixture catalog's non-base skins, all owned except Arcade Kai'Sa (145017): Arcade then
// reaches four champions without a purchase and five with exactly one, Star Guardian four.
const OWNED = [
  266030, 266003, 103007, 103001, 103015, 103028, 1003, 1031, 81009, 81006, 9040, 9001, 9027, 86024, 222012,
  222038, 222004, 145070, 89052, 89034, 99018, 99072, 99006, 21007, 21060, 21018, 147001, 147034,
];
// Ruby, the fixture's one common chroma, on the four non-base skins that have it.
const RUBY_SKINS = [
  "K/DA ALL OUT Ahri",
  "Fright Night Annie",
  "Battle Cat Jinx",
  "Battle Queen Miss Fortune",
];
const COLLECTION = {
  summonerId: 5151,
  puuid: "e2e0e2e0-0000-4000-8000-000000005151",
  gameName: "Random",
  tagLine: "E2E",
  profileIconId: 1,
  displayName: "Random#E2E",
  updatedAt: "2026-05-01T10:00:00.000Z",
  ownedSkinIds: OWNED,
  ownedChromaIdsBySkinId: { 103028: [103034], 1031: [1032], 222038: [222041], 21060: [21061] },
  championMasteryLevels: { 103: 7, 81: 5, 222: 4 },
};
const slot = (index) => storedSlot(index, { sourceId: "self" });

const status = (app) => app.run("return window.__DRAVOLIN_AUTOMATION__?.state().statusMessage ?? null");
/** Each slot's caption in slot order; null for an empty slot. */
const picks = (app) =>
  app.run(
    `return [...document.querySelectorAll('[data-slot-id]')].map((card) => {
       const name = card.querySelector('.slot-skin-name').textContent.trim();
       return name === '' ? null : { name, withinReach: !!card.querySelector('.badge--reach') };
     })`,
  );
const chips = (app) =>
  app.run("return [...document.querySelectorAll('.chip')].map((chip) => chip.textContent)");

async function click(app, selector, text) {
  const found = await app.run(
    "return [...document.querySelectorAll(arguments[0])].find((element) => element.textContent === arguments[1]) ?? null",
    selector,
    text,
  );
  assert.ok(found, `${selector} "${text}"`);
  await app.call("POST", `/element/${found[ELEMENT]}/click`, {});
}

async function setToggle(app, label, on) {
  const checked = () =>
    app.run(
      "return [...document.querySelectorAll('.filter-bar label.toggle')].find((l) => l.textContent === arguments[0]).querySelector('input').checked",
      label,
    );
  if ((await checked()) !== on) await click(app, ".filter-bar label.toggle span", label);
  await until(async () => (await checked()) === on, `${label} ${on ? "on" : "off"}`);
}

/**
 * Presses Random and waits for the search to end; resolves with the status line. Consecutive
 * cases are arranged so that each one ends on another status than the one before.
 */
async function random(app) {
  const before = await app.run("return window.__DRAVOLIN_AUTOMATION__.state().statusMessage");
  await click(app, ".random-button", "Random");
  let seen = null;
  await until(async () => {
    const busy = await app.run("return document.querySelector('.random-button').getAttribute('aria-busy')");
    seen = await status(app);
    return busy !== "true" && seen && seen !== before ? seen : null;
  }, "Random to finish").catch((error) => {
    throw new Error(`${error.message} (status: ${JSON.stringify(seen)})`, { cause: error });
  });
  return seen;
}

/** Clears the filters Random set, so every case draws from the whole catalog again. */
async function resetFilters(app) {
  await click(app, ".filter-bar button", "Reset Filters");
  // Resetting turns Lane Fit back on; the fixture's lanes have no Top champion in any line.
  await setToggle(app, "Lane Fit", false);
}

describe("Random's modes in the real app", () => {
  let mirror;
  let app;
  before(async () => {
    mirror = await startMirrorServer({ port: 0 });
    const env = catalogEnv(mirror);
    app = await startAppWithStorage({
      env,
      storage: {
        "dravolin:local-collection:v1": COLLECTION,
        "dravolin:loadout:v1": [0, 1, 2, 3, 4].map(slot),
        "dravolin:lane-fit:v1": false,
      },
    });
    // Waiting for the cloud's data too keeps each case to one search.
    await untilRandomReady(app);
    await setToggle(app, "Lane Fit", false);
  });
  after(async () => {
    await app?.stop({ clean: true });
    mirror?.close();
  });

  test("five players: no line without a purchase; Within Reach finds Arcade with one purchase", async () => {
    await click(app, ".random-mode button", "Skin");
    assert.equal(
      await random(app),
      "No Results Found for the current assigned players and filters. No skin line lets every slot take a different champion.",
    );

    await setToggle(app, "Within Reach", true);
    assert.equal(await random(app), "Randomized Arcade within-reach comp with lanes locked.");
    const filled = await picks(app);
    assert.equal(filled.filter(Boolean).length, 5);
    assert.deepEqual(
      filled.filter((pick) => pick.withinReach).map((pick) => pick.name),
      ["Arcade Kai'Sa"],
    );
    assert.ok(
      (await chips(app)).some((chip) => chip.startsWith("Skin Line: Arcade")),
      await chips(app),
    );
    await setToggle(app, "Within Reach", false);
    await resetFilters(app);
  });

  test("four players: each mode, with lanes locked and free", async () => {
    // The fifth slot gets no player: Random leaves it empty.
    const field = await app.run(`return document.querySelector('[aria-label="Player source for slot 5"]')`);
    await app.call("POST", `/element/${field[ELEMENT]}/clear`, {});
    await app.call("POST", `/element/${field[ELEMENT]}/value`, { text: `none${ENTER}` });
    await until(
      () => app.run(`return document.querySelector('[aria-label="Player source for slot 5"]').value === ''`),
      "slot 5 without a player",
    );

    const lines = {
      Arcade: ["Arcade Ahri", "Arcade Ezreal", "Battle Boss Fiddlesticks", "Arcade Miss Fortune"],
      "Star Guardian": [
        "Star Nemesis Fiddlesticks",
        "Star Guardian Jinx",
        "Star Guardian Lux",
        "Star Guardian Seraphine",
      ],
    };
    const cases = [
      { mode: "Skin", lockLanes: true, chip: "Skin Line", suffix: " with lanes locked" },
      { mode: "Skin", lockLanes: false, chip: "Skin Line", suffix: "" },
      { mode: "Chroma", lockLanes: true, chip: "Chroma", suffix: " with lanes locked" },
      { mode: "Chroma", lockLanes: false, chip: "Chroma", suffix: "" },
      // The lore index is read from the cloud; without one there are no lore tags to draw.
      ...(cloudUrl
        ? [
            { mode: "Lore", lockLanes: true, chip: "Lore", suffix: " with lanes locked" },
            { mode: "Lore", lockLanes: false, chip: "Lore", suffix: "" },
          ]
        : []),
    ];
    for (const { mode, lockLanes, chip, suffix } of cases) {
      const what = `${mode} mode, lanes ${lockLanes ? "locked" : "free"}`;
      await click(app, ".random-mode button", mode);
      await setToggle(app, "Lock Lanes", lockLanes);
      const withoutPlayer = await app.run(
        "return [...document.querySelectorAll('[aria-label^=\"Player source for slot\"]')].findIndex((field) => field.value === '')",
      );
      const said = await random(app);
      const match = new RegExp(`^Randomized (.+) comp${suffix}\\.$`).exec(said);
      assert.ok(match, `${what}: ${said}`);
      const target = match[1];
      const filled = await picks(app);
      const names = filled.filter(Boolean).map((pick) => pick.name);
      assert.equal(names.length, 4, `${what}: ${JSON.stringify(filled)}`);
      assert.equal(new Set(names).size, 4, what);
      // With lanes locked every player keeps its slot, so the slot without one stays empty.
      if (lockLanes) assert.equal(filled[withoutPlayer], null, what);
      assert.ok(
        (await chips(app)).some((text) => text.startsWith(`${chip}: ${target}`)),
        `${what}: ${JSON.stringify(await chips(app))}`,
      );
      if (mode === "Skin") assert.deepEqual(names.sort(), [...lines[target]].sort(), what);
      if (mode === "Chroma") {
        assert.equal(target, "Ruby", what);
        assert.deepEqual(names.sort(), [...RUBY_SKINS].sort(), what);
      }
      await resetFilters(app);
    }
  });
});
