import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { startMirrorServer } from "../../tools/catalog-server/server.mjs";
import { catalogEnv, startAppWithStorage, storedSlot, until, untilRandomReady } from "./harness.mjs";

// Five slots drawing from "All Skins", stored as the comp the app starts with.
const slot = (index) => storedSlot(index, { sourceId: "all" });

const status = (app) => app.run("return window.__DRAVOLIN_AUTOMATION__?.state().statusMessage ?? null");
const skinNames = (app) =>
  app.run(
    "return [...document.querySelectorAll('[data-slot-id] .slot-skin-name')].map((name) => name.textContent)",
  );
const press = (app, name) =>
  app.run(
    "[...document.querySelectorAll('.filter-bar button')].find((button) => button.textContent === arguments[0]).click()",
    name,
  );

describe("Random in the real app", () => {
  let mirror;
  before(async () => {
    mirror = await startMirrorServer({ port: 0 });
  });
  after(() => mirror?.close());

  test("fills the comp through its worker from the fixture catalog", async () => {
    const env = catalogEnv(mirror);
    const app = await startAppWithStorage({
      env,
      storage: { "dravolin:loadout:v1": [0, 1, 2, 3, 4].map(slot), "dravolin:lane-fit:v1": false },
    });
    try {
      // The cloud sign-in reports on the same status line, so it settles first.
      await untilRandomReady(app);
      assert.equal(
        await app.run("return document.querySelector('.rating-badge').textContent"),
        "Dravolin Rating: --",
      );

      // The fixture catalog's only skin line on five champions is Arcade.
      await press(app, "Random");
      await until(
        async () => (await status(app)) === "Randomized Arcade comp with lanes locked.",
        `the Arcade comp (status: ${JSON.stringify(await status(app))})`,
      );
      const names = await skinNames(app);
      assert.equal(names.length, 5);
      assert.ok(
        // Battle Boss skins belong to the Arcade line too.
        names.every((name) => /^(Arcade|Battle Boss) /.test(name)) && new Set(names).size === 5,
        names.join(", "),
      );
      assert.ok(
        await app.run(
          "return [...document.querySelectorAll('.chip')].some((chip) => chip.textContent.startsWith('Skin Line: Arcade'))",
        ),
      );
      const badge = await app.run("return document.querySelector('.rating-badge').textContent");
      assert.match(badge, /^Dravolin Rating: \d+$/);
    } finally {
      await app.stop({ clean: true });
    }
  });
});
