import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { readFileSync } from "node:fs";
import { writeFile } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { promisify } from "node:util";

import { REAL_MIRROR, hasMirror } from "../../interface/catalog/testing/mirrorFiles.mjs";
import { seeded } from "../../interface/builder/bench/seededRandom.mjs";
import { startMirrorServer } from "../../tools/catalog-server/server.mjs";
import { ROOT, catalogEnv, startAppWithStorage, storedSlot, tempDir, until, untilRandomReady } from "./harness.mjs";

// "Best comp" in the real app on the real game data, checked against answers found without its
// search: every comp tried for a player's collection, and a line-by-line count for All Skins.

const run = promisify(execFile);
const INTERFACE = path.join(ROOT, "interface");

const status = (app) => app.run("return window.__DRAVOLIN_AUTOMATION__?.state().statusMessage ?? null");
const badge = (app) => app.run("return document.querySelector('.rating-badge').textContent");
const filledSkinIds = (app) =>
  app.run(
    "return window.__DRAVOLIN_AUTOMATION__.state().slotSkinIds.filter((id) => id !== null).sort((a, b) => a - b)",
  );
const pressBestComp = (app) =>
  app.run("[...document.querySelectorAll('.random-button')].find((button) => button.textContent === 'Best comp').click()");

/** Presses "Best comp" and waits for the comp it announces as `place` ("1 of 10"). */
async function press(app, place) {
  await pressBestComp(app);
  let last = null;
  await until(async () => (last = await status(app))?.endsWith(`(${place}).`), `the comp ${place}`, 180_000).catch(
    (error) => {
      throw new Error(`${error.message} (status: ${JSON.stringify(last)})`);
    },
  );
  return last;
}

/** The app's board, answered by `exhaustiveBest.ts` the way it is told. */
async function exhaustive(app, way) {
  const input = await app.run("return window.__DRAVOLIN_AUTOMATION__.searchInput()");
  const file = path.join(await tempDir("dravolin-best-"), "input.json");
  await writeFile(file, JSON.stringify(input));
  const { stdout } = await run(
    process.execPath,
    ["node_modules/vite-node/vite-node.mjs", "builder/model/testing/exhaustiveBest.ts", file, way],
    { cwd: INTERFACE, maxBuffer: 1 << 20 },
  );
  return JSON.parse(stdout);
}

const SKINS = () =>
  Object.values(
    JSON.parse(
      readFileSync(
        path.join(REAL_MIRROR, "cdragon/latest/plugins/rcp-be-lol-game-data/global/default/v1/skins.json"),
        "utf8",
      ),
    ),
  ).filter((skin) => !skin.isBase);

/** A stored collection of `size` seeded skins with mastery on each one's champion. */
function collection(seed, size) {
  const skins = SKINS();
  const random = seeded(seed);
  const owned = new Set();
  const mastery = {};
  while (owned.size < size) {
    const skin = skins[Math.floor(random() * skins.length)];
    owned.add(skin.id);
    mastery[String(Math.floor(skin.id / 1000))] = 1 + Math.floor(random() * 7);
  }
  return {
    summonerId: 2929,
    puuid: "e2e0e2e0-0000-4000-8000-000000002929",
    gameName: "Best",
    tagLine: "E2E",
    profileIconId: 1,
    displayName: "Best#E2E",
    updatedAt: "2026-05-01T10:00:00.000Z",
    ownedSkinIds: [...owned],
    ownedChromaIdsBySkinId: {},
    championMasteryLevels: mastery,
  };
}

describe("Best comp on the real game data", { skip: !hasMirror(REAL_MIRROR) && "no catalog mirror" }, () => {
  let mirror;
  before(async () => {
    mirror = await startMirrorServer({ port: 0, root: REAL_MIRROR });
  });
  after(() => mirror?.close());

  test("five All Skins slots: the filled comp has the best rating any line allows, the next press another comp", async () => {
    const app = await startAppWithStorage({
      env: catalogEnv(mirror),
      storage: {
        "dravolin:loadout:v1": [0, 1, 2, 3, 4].map((index) => storedSlot(index, { sourceId: "all" })),
        "dravolin:lane-fit:v1": false,
      },
    });
    try {
      await untilRandomReady(app);
      const first = await press(app, "1 of 10");
      const { score } = await exhaustive(app, "line-top-five");
      assert.match(first, new RegExp(`^Best .+ comp: Dravolin Rating ${score} \\(1 of 10\\)\\.$`));
      assert.equal(await badge(app), `Dravolin Rating: ${score}`);
      const firstPicks = await filledSkinIds(app);
      assert.equal(firstPicks.length, 5);

      const second = await press(app, "2 of 10");
      const secondScore = Number(/Dravolin Rating (\d+)/.exec(second)[1]);
      assert.ok(secondScore <= score, second);
      assert.equal(await badge(app), `Dravolin Rating: ${secondScore}`);
      assert.notDeepEqual(await filledSkinIds(app), firstPicks);
    } finally {
      await app.stop({ clean: true });
    }
  });

  test("a player's collection in every slot: the best and the next best are those of trying every comp", async () => {
    const app = await startAppWithStorage({
      env: catalogEnv(mirror),
      storage: {
        "dravolin:local-collection:v1": collection(29, 320),
        "dravolin:loadout:v1": [0, 1, 2, 3, 4].map((index) => storedSlot(index, { sourceId: "self" })),
      },
    });
    try {
      await untilRandomReady(app);
      const [best, next] = await exhaustive(app, "every-comp");
      assert.ok(next, "the collection leaves at least two comps");

      const first = await press(app, "1 of 10");
      assert.equal(first, `Best ${best.target} comp: Dravolin Rating ${best.score} (1 of 10).`);
      assert.equal(await badge(app), `Dravolin Rating: ${best.score}`);
      assert.deepEqual(await filledSkinIds(app), best.skinIds);

      const second = await press(app, "2 of 10");
      assert.equal(second, `Best ${next.target} comp: Dravolin Rating ${next.score} (2 of 10).`);
      assert.equal(await badge(app), `Dravolin Rating: ${next.score}`);
      assert.deepEqual(await filledSkinIds(app), next.skinIds);
    } finally {
      await app.stop({ clean: true });
    }
  });
});
