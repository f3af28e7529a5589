import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { startMirrorServer } from "../../tools/catalog-server/server.mjs";
import { startAppWithStorage, storedSlot, until } from "./harness.mjs";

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
    const env = {
      DRAVOLIN_DDRAGON_URL: mirror.ddragonUrl,
      DRAVOLIN_CDRAGON_URL: mirror.cdragonUrl,
      LANG: "en_US.UTF-8",
      LANGUAGE: "en_US",
    };
    const app = await startAppWithStorage({
      env,
      storage: { "dravolin:loadout:v1": [0, 1, 2, 3, 4].map(slot), "dravolin:lane-fit:v1": false },
    });
    try {
      await until(
        () => app.run("return !!document.querySelector('.random-button:not([disabled])')"),
        "the Random button",
      );
      assert.equal(
        await app.run("return document.querySelector('.rating-badge').textContent"),
        "Dravolin Rating: --",
      );

      // The fixture catalog's only skin line on five champions is Arcade.
      // The cloud sign-in reports on the same status line; let it settle first.
      await until(
        () => app.run("return window.__DRAVOLIN_AUTOMATION__?.state().connectionSettled === true"),
        "the cloud connection to settle",
      );
      // The store list and lore index follow the sign-in; a search still running when they
      // arrive is dropped as stale, so they are waited for.
      await until(
        () =>
          app.run(
            "const s = window.__DRAVOLIN_AUTOMATION__.state(); return s.cloudUser === null || (s.storeListSize !== null && s.loreTags !== null);",
          ),
        "the store list and lore index",
      );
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
