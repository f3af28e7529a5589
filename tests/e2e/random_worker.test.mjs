import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { startApp, storedSlot } from "./harness.mjs";

// A catalog of six Arcade skins on six champions, in the form the interface sends it to the
// worker, and one player who owns them all.
const CHAMPIONS = ["Ahri", "Garen", "Jinx", "Leona", "LeeSin", "Lux"];
const catalog = {
  version: "test",
  language: "en_US",
  champions: CHAMPIONS.map((id, index) => ({
    id,
    key: index + 1,
    name: id,
    lanes: [],
  })),
  skins: CHAMPIONS.map((id, index) => ({
    id: (index + 1) * 1000 + 1,
    championKey: index + 1,
    championId: id,
    championName: id,
    num: 1,
    name: `Arcade ${id}`,
    displayName: `Arcade ${id}`,
    rarity: "kEpic",
    isLegacy: false,
    questSkinProductType: null,
    themes: ["Arcade"],
    chromas: [],
    commonChromas: [],
  })),
  themes: ["Arcade"],
  chromas: [],
  championIdsByLane: {
    TOP: [],
    JUNGLE: [],
    MIDDLE: [],
    BOTTOM: [],
    SUPPORT: [],
  },
};
const slot = (index) => storedSlot(index, { sourceId: "me" });
const players = [
  {
    id: "me",
    kind: "self",
    displayName: "Me",
    ownedSkinIds: catalog.skins.map((skin) => skin.id),
    ownedChromaIdsBySkinId: {},
    championMasteryLevels: {},
  },
];
const search = {
  slots: [0, 1, 2, 3, 4].map(slot),
  filters: {
    selectedThemes: [],
    selectedRarities: [],
    selectedLoreTags: [],
    selectedChromas: [],
    mastery: "",
    lane: "",
  },
  toggles: {
    dravolinisticOnly: true,
    withinReach: false,
    laneFit: true,
    lockLanes: true,
  },
  mode: "skin",
  hideLegacyFromRandom: true,
  storeList: null,
  loreTags: null,
  loreChampionIdsByTag: [],
  effectiveChampionLocks: {},
};

describe("the Random worker", () => {
  let app;
  before(async () => {
    app = await startApp();
  });
  after(() => app?.stop({ clean: true }));

  test("loads from the app's own scheme in the web view and answers a search", async () => {
    const reply = await app.runAsync(
      `const done = arguments[arguments.length - 1];
       const worker = new Worker("/assets/random-worker.js", { type: "module", name: "dravolin-random" });
       worker.onerror = (event) => done({ error: "worker failed: " + (event.message || event.type) });
       worker.onmessage = (event) => { done(event.data); worker.terminate(); };
       worker.postMessage({ kind: "catalog", token: 1, catalog: arguments[0] });
       worker.postMessage({ kind: "players", token: 1, players: arguments[1] });
       worker.postMessage({ kind: "search", id: 7, catalogToken: 1, playersToken: 1, search: arguments[2] });`,
      JSON.stringify(catalog),
      JSON.stringify(players),
      search,
    );
    assert.equal(reply.error, undefined);
    assert.equal(reply.kind, "result");
    assert.equal(reply.id, 7);
    assert.equal(reply.outcome.ok, true);
    assert.equal(
      reply.outcome.status,
      "Randomized Arcade comp with lanes locked.",
    );
    const picked = reply.outcome.slots.map((s) => s.selectedSkinId);
    assert.equal(new Set(picked).size, 5);
    assert.ok(
      picked.every((id) => catalog.skins.some((skin) => skin.id === id)),
    );
    assert.equal(
      await app.run("return location.origin"),
      "dravolin://localhost",
    );
  });
});
