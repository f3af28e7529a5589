import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { startMirrorServer } from "../../tools/catalog-server/server.mjs";
import { catalogEnv, startAppWithStorage, storedSlot, until } from "./harness.mjs";

const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";

// Slot 1 holds a pick whose lane is locked once "Lock Lanes" is off; the others are assigned.
const SLOTS = [0, 1, 2, 3, 4].map((index) =>
  storedSlot(index, {
    sourceId: "all",
    ...(index === 0 ? { selectedSkinId: 103001, lockLane: true } : {}),
  }),
);

async function element(app, script, ...args) {
  const found = await app.run(script, ...args);
  assert.ok(found, script);
  return found[ELEMENT];
}

describe("pressing on a slot's lane label in the real app", () => {
  let mirror;
  let app;
  before(async () => {
    mirror = await startMirrorServer({ port: 0 });
    app = await startAppWithStorage({
      env: catalogEnv(mirror),
      storage: { "dravolin:loadout:v1": SLOTS },
    });
    await until(
      () => app.run("return !!document.querySelector('[data-slot-id=slot-1] .slot-skin-name')"),
      "the slot cards",
    );
  });
  after(async () => {
    await app?.stop({ clean: true });
    mirror?.close();
  });

  test("a press on a lane-locked slot's label dragged across the cards selects no text", async () => {
    const lockLanes = await element(
      app,
      "return [...document.querySelectorAll('.filter-bar label.toggle')].find((l) => l.textContent === 'Lock Lanes').querySelector('input')",
    );
    await app.call("POST", `/element/${lockLanes}/click`, {});
    // With "Lock Lanes" off each slot offers its own lane lock; on a loaded machine the click may
    // land before the page has drawn them.
    await until(
      () => app.run("return !!document.querySelector('[aria-label=\"Lock lane for slot 1\"]')"),
      "slot 1's lane lock",
    );
    const laneButton = await element(
      app,
      "return document.querySelector('[aria-label=\"Lock lane for slot 1\"]')",
    );
    if (
      (await app.run(
        "return document.querySelector('[aria-label=\"Lock lane for slot 1\"]').getAttribute('aria-pressed')",
      )) !== "true"
    ) {
      await app.call("POST", `/element/${laneButton}/click`, {});
    }
    await until(
      () => app.run("return document.querySelector('[data-slot-id=slot-1]').dataset.draggable === 'false'"),
      "slot 1 lane-locked",
    );

    const locked = await element(app, "return document.querySelector('[data-slot-id=slot-1] .slot-lane')");
    const far = await element(app, "return document.querySelector('[data-slot-id=slot-4] .slot-caption')");
    await app.pointer([
      { type: "pointerMove", origin: { [ELEMENT]: locked }, x: 0, y: 0, duration: 0 },
      { type: "pointerDown", button: 0 },
      { type: "pointerMove", origin: { [ELEMENT]: far }, x: 0, y: 0, duration: 300 },
      { type: "pointerUp", button: 0 },
    ]);
    assert.equal(await app.run("return window.getSelection().toString()"), "");
    // The locked slot stayed where it was.
    assert.equal(await app.run("return document.querySelector('.slot-card').dataset.slotId"), "slot-1");
  });
});
