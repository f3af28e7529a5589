import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { startMirrorServer } from "../../tools/catalog-server/server.mjs";
import { freePort, startApp, startAppWithStorage, until } from "./harness.mjs";
import { resize } from "./layoutSupport.mjs";

/**
 * Waits until the catalog load has ended: loaded (its version is in the store) or refused (the
 * banner shows). Every file of the load has been asked for by then, and a failure has shown, so
 * what is absent afterwards is absent for good. Gives back the version (null when none arrived)
 * and the banner's text (null when there is none).
 */
async function catalogSettled(app) {
  return until(async () => {
    const [version, alert] = await app.run(
      `return [window.__DRAVOLIN_AUTOMATION__?.state().catalogVersion ?? null,
        document.querySelector('[role=alert]')?.textContent ?? null]`,
    );
    return version !== null || alert !== null ? { version, alert } : null;
  }, "the catalog load to end");
}

describe("the catalog from the offline mirror", () => {
  let mirror;
  const requests = [];

  before(async () => {
    mirror = await startMirrorServer({ port: 0 });
    mirror.server.on("request", (request) => requests.push(request.url));
  });
  after(() => mirror?.close());

  test("loads in the stored language, also after a language change and a restart", async () => {
    const env = { DRAVOLIN_DDRAGON_URL: mirror.ddragonUrl, DRAVOLIN_CDRAGON_URL: mirror.cdragonUrl };
    const first = await startApp({ env: { ...env, LANG: "en_US.UTF-8", LANGUAGE: "en_US" } });
    let home;
    try {
      home = first.home;
      await until(() => requests.some((url) => /\/data\/en_US\/championFull\.json$/.test(url)), "the en_US catalog");
      await until(() => first.run("return document.documentElement.lang === 'en-US'"), "the language tag");
      const loaded = await catalogSettled(first);
      assert.equal(loaded.alert, null);
      assert.notEqual(loaded.version, null);
      // en_US never asks for localized catalog files.
      assert.equal(requests.some((url) => /global\/en_us\//.test(url)), false);
      await first.run("localStorage.setItem('dravolin:app-language:v1', JSON.stringify('fr_FR'))");
    } finally {
      await first.stop();
    }

    requests.length = 0;
    const second = await startApp({ home, env });
    try {
      await until(() => requests.some((url) => /\/data\/fr_FR\/championFull\.json$/.test(url)), "the fr_FR catalog");
      await until(() => requests.some((url) => /global\/fr_fr\/v1\/skins\.json$/.test(url)), "localized skins");
      await until(() => second.run("return document.documentElement.lang === 'fr-FR'"), "the French language tag");
      const loaded = await catalogSettled(second);
      assert.equal(loaded.alert, null);
      assert.notEqual(loaded.version, null);
      assert.equal(await second.run("return document.querySelector('nav button')?.textContent"), "Créer");
    } finally {
      await second.stop({ clean: true });
    }
  });

  test("champion texts missing in the language: English ones with a quiet note that takes its room from the tab", async () => {
    // The offline fixture has champion data in English and French only.
    const env = { DRAVOLIN_DDRAGON_URL: mirror.ddragonUrl, DRAVOLIN_CDRAGON_URL: mirror.cdragonUrl };
    const app = await startAppWithStorage({ env, storage: { "dravolin:app-language:v1": "de_DE" } });
    try {
      await resize(app, 960, 700);
      await until(() => app.run("return !!document.querySelector('.banner--note')"), "the note");
      await until(() => app.run("return document.querySelectorAll('.slot-card, [data-slot-id]').length > 0"), "the slots");
      const [alert, note, overflow] = await app.run(`const content = document.querySelector('.app-content');
        return [document.querySelector('[role=alert]')?.textContent ?? null,
          document.querySelector('.banner--note').textContent,
          content.scrollHeight - content.clientHeight]`);
      assert.equal(alert, null);
      assert.equal(note, "Champion names and texts are not available in Deutsch yet; they are shown in English.");
      assert.equal(overflow, 0, "the note pushed the Build tab out of the window");
    } finally {
      await app.stop({ clean: true });
    }
  });

  test("a failed load shows its message with Retry, and Retry loads once the servers answer", async () => {
    // Nothing listens on the port yet: the first load fails.
    const port = await freePort();
    const env = { DRAVOLIN_DDRAGON_URL: `http://127.0.0.1:${port}/ddragon`, DRAVOLIN_CDRAGON_URL: `http://127.0.0.1:${port}/cdragon` };
    const app = await startApp({ env });
    let late;
    try {
      await until(() => app.run("return !!document.querySelector('[role=alert] button')"), "the catalog error banner");
      const banner = await app.run("const b = document.querySelector('[role=alert]'); return [b.querySelector('.banner-message').textContent, b.querySelector('button').textContent]");
      assert.notEqual(banner[0], "");
      assert.equal(banner[1], "Retry");

      late = await startMirrorServer({ port });
      const served = [];
      late.server.on("request", (request) => served.push(request.url));
      await app.run("document.querySelector('[role=alert] button').click()");
      await until(() => served.some((url) => /\/data\/en_US\/championFull\.json$/.test(url)), "the catalog requested again");
      // The banner goes as soon as the new load starts; only a catalog that arrived shows it loaded.
      await until(() => app.run("return document.querySelector('[role=alert]') === null"), "the banner to go");
      const loaded = await catalogSettled(app);
      assert.equal(loaded.alert, null);
      assert.notEqual(loaded.version, null);
    } finally {
      await app.stop({ clean: true });
      await late?.close();
    }
  });
});
