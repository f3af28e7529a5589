// What the layout suites share: a catalog mirror that answers every interface language, window
// sizes, switching the language the way a user does, and a comp of five picks to lay out.
import assert from "node:assert/strict";
import { createServer } from "node:http";

import { DEFAULT_MIRROR, createMirrorHandler } from "../../tools/catalog-server/server.mjs";
import { storedSlot, until } from "./harness.mjs";

export const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";
export const LANGUAGES = ["en_US", "es_MX", "es_ES", "pt_BR", "fr_FR", "de_DE", "it_IT", "ja_JP", "ko_KR", "zh_CN"];

export const COLLECTION = {
  summonerId: 4244,
  puuid: "e2e0e2e0-0000-4000-8000-000000000044",
  gameName: "Layout",
  tagLine: "E2E",
  profileIconId: 1,
  displayName: "Layout#E2E",
  updatedAt: "2026-05-01T10:00:00.000Z",
  ownedSkinIds: [103015, 222004],
  ownedChromaIdsBySkinId: {},
  championMasteryLevels: { 103: 7 },
};

// Five picks, the longest skin names of the fixture among them, one in every lane.
export const PICKS = [103028, 222004, 147001, 21007, 145017].map((skinId, position) =>
  storedSlot(position, { sourceId: position === 1 ? "self" : "all", selectedSkinId: skinId }),
);

export const STORAGE = { "dravolin:local-collection:v1": COLLECTION, "dravolin:loadout:v1": PICKS };

const LOCALIZED_DATA = /^(\/ddragon\/cdn\/[^/]+\/data\/)(?!en_US\/)[^/]+\//;
const LOAD_SCREEN = /\/cdn\/img\/champion\/loading\//;

/**
 * The offline fixture, answering every language with its English champion data (the fixture
 * holds two languages; the layout depends on the interface's labels, not on the catalog's names).
 * With `pictures: "missing"` load screens answer 404, as from a host without art, so every card
 * shows its placeholder; otherwise the server draws its stand-in pictures.
 */
export async function startLayoutMirror({ pictures = "served" } = {}) {
  const mirror = createMirrorHandler(DEFAULT_MIRROR);
  const server = createServer((req, res) => {
    const url = new URL(req.url ?? "/", "http://mirror.invalid");
    if (pictures === "missing" && LOAD_SCREEN.test(url.pathname)) {
      res.writeHead(404, { "Access-Control-Allow-Origin": "*", "Content-Type": "text/plain" });
      res.end("Not found\n");
      return;
    }
    req.url = url.pathname.replace(LOCALIZED_DATA, "$1en_US/");
    return mirror(req, res);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const url = `http://127.0.0.1:${server.address().port}`;
  return {
    env: { DRAVOLIN_DDRAGON_URL: `${url}/ddragon`, DRAVOLIN_CDRAGON_URL: `${url}/cdragon`, LANG: "en_US.UTF-8", LANGUAGE: "en_US" },
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}

export async function resize(app, width, height) {
  await app.call("POST", "/window/rect", { width, height });
  await until(
    async () => (await app.run("return [innerWidth, innerHeight]")).join("x") === `${width}x${height}`,
    `a ${width} x ${height} window`,
  );
}

export async function clickElement(app, script, ...args) {
  const found = await app.run(script, ...args);
  assert.ok(found?.[ELEMENT], `nothing to click for: ${script}`);
  await app.call("POST", `/element/${found[ELEMENT]}/click`, {});
}

export const click = (app, selector) => clickElement(app, "return document.querySelector(arguments[0])", selector);

export const openTab = (app, tab) => clickElement(app, "return document.querySelectorAll('nav button')[arguments[0]]", tab);

export const TABS = { builder: 0, access: 1, saved: 2, data: 3, about: 4, settings: 5 };

/** Chooses `language` in the Settings tab's menu, then comes back to the Build tab. */
export async function switchLanguage(app, language) {
  await openTab(app, TABS.settings);
  await until(() => app.run("return !!document.querySelector('select[aria-label=Language]')"), "the language menu");
  await app.run(
    `const menu = document.querySelector("select[aria-label=Language]");
     menu.value = arguments[0];
     menu.dispatchEvent(new Event("change", { bubbles: true }));`,
    language,
  );
  await openTab(app, TABS.builder);
  await until(
    () =>
      app.run(
        `return document.documentElement.lang === arguments[0] &&
           [...document.querySelectorAll(".slot-skin-name")].filter((name) => name.textContent.trim()).length === 5`,
        language.replace("_", "-"),
      ),
    `the five picks in ${language}`,
  );
}

/** Two frames, so what a script changed has been laid out and painted. */
export const settle = (app) =>
  app.runAsync("requestAnimationFrame(() => requestAnimationFrame(arguments[arguments.length - 1]))");
