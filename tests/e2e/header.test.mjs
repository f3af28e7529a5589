// The header at the smallest window size (960 x 700), in every interface language, with a
// League client signed in under a Riot ID of the longest length (16 + 5 characters). Set
// DRAVOLIN_SCREENSHOTS=<folder> to keep a screenshot of each language in both colour modes.
import assert from "node:assert/strict";
import { mkdir, readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { ROOT, isolatedMachineEnv, startApp, startLcuSim, stopProcess, tempDir, until } from "./harness.mjs";


const LANGUAGES = ["en_US", "es_MX", "es_ES", "pt_BR", "fr_FR", "de_DE", "it_IT", "ja_JP", "ko_KR", "zh_CN"];
// "W" is the widest Latin letter: no real name of this length takes more room.
const GAME_NAME = "W".repeat(16);
const TAG_LINE = "W".repeat(5);
const SHOTS = process.env.DRAVOLIN_SCREENSHOTS;

async function startSimulator(machine) {
  const fixture = JSON.parse(await readFile(path.join(ROOT, "tools", "lcu-sim", "demo-fixture.json"), "utf8"));
  fixture.summoner.gameName = GAME_NAME;
  fixture.summoner.tagLine = TAG_LINE;
  const fixtureFile = path.join(machine, "longest-name.json");
  await writeFile(fixtureFile, JSON.stringify(fixture));
  const lockfile = path.join(machine, "League of Legends", "lockfile");
  return { sim: await startLcuSim({ lockfile, fixture: fixtureFile }), lockfile };
}

// Everything the check needs, measured in the page.
const MEASURE = `
  const header = document.querySelector(".app-header");
  const width = window.innerWidth;
  const visible = (element) => {
    const rect = element.getBoundingClientRect();
    const hit = document.elementFromPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
    return rect.left >= 0 && rect.right <= width && rect.width > 0 && (hit === element || element.contains(hit));
  };
  const tabs = [...document.querySelectorAll("nav button")];
  const toggle = document.querySelector(".mode-toggle");
  const collection = header.querySelector("[data-testid=collection-button]");
  const value = document.querySelector(".status-pill-value");
  const footer = document.querySelector("footer");
  return {
    width,
    documentWidth: Math.max(document.documentElement.scrollWidth, document.body.scrollWidth),
    hiddenTabs: tabs.filter((tab) => !visible(tab)).map((tab) => tab.textContent),
    wrappedTabs: tabs.filter((tab) => tab.getClientRects().length !== 1 || tab.getBoundingClientRect().height > 40).map((tab) => tab.textContent),
    toggleVisible: visible(toggle),
    collectionVisible: visible(collection),
    collectionText: collection.textContent,
    pillTitle: document.querySelector("[data-testid=league-status]").title,
    nameCut: value.scrollWidth > value.clientWidth,
    footerInside: footer.getBoundingClientRect().bottom <= window.innerHeight,
  };`;

describe("the header at 960 x 700", () => {
  let machine;
  let simulator;
  let app;

  before(async () => {
    machine = await tempDir("dravolin-header-");
    simulator = await startSimulator(machine);
    app = await startApp({ env: { ...isolatedMachineEnv(machine), DRAVOLIN_LCU_LOCKFILE: simulator.lockfile } });
    await app.call("POST", "/window/rect", { width: 960, height: 700 });
    await until(async () => (await app.run("return window.innerWidth")) === 960, "a 960 px wide window");
    if (SHOTS) await mkdir(SHOTS, { recursive: true });
  });

  after(async () => {
    await app?.stop({ clean: true });
    await stopProcess(simulator.sim);
  });

  for (const language of LANGUAGES) {
    test(`${language}: every tab and the toggle fit beside the longest Riot ID`, async () => {
      await app.reload(`localStorage.setItem("dravolin:app-language:v1", JSON.stringify(arguments[0]));`, language);
      await until(
        () => app.run(`return document.documentElement.lang === arguments[0] && !!document.querySelector(".status-pill-value")?.textContent.startsWith("WWW")`, language.replace("_", "-")),
        "the signed-in name",
      );
      const measured = await app.run(MEASURE);
      assert.equal(measured.width, 960);
      assert.ok(measured.documentWidth <= measured.width, `document ${measured.documentWidth} px wide`);
      assert.deepEqual(measured.hiddenTabs, []);
      assert.deepEqual(measured.wrappedTabs, []);
      assert.equal(measured.toggleVisible, true);
      assert.equal(measured.collectionVisible, true);
      assert.equal(measured.collectionText, "Load Collection");
      assert.equal(measured.pillTitle, `League: ${GAME_NAME}#${TAG_LINE}`);
      assert.equal(measured.nameCut, true);
      assert.equal(measured.footerInside, true);

      if (SHOTS) {
        for (const mode of ["dark", "light"]) {
          await app.run(`if (document.documentElement.dataset.theme !== arguments[0]) document.querySelector(".mode-toggle").click();`, mode);
          await until(() => app.run("return document.documentElement.dataset.theme === arguments[0]", mode), mode);
          await app.runAsync("requestAnimationFrame(() => requestAnimationFrame(arguments[arguments.length - 1]))");
          await app.screenshot(path.join(SHOTS, `header-${language}-${mode}.png`));
        }
        await app.run(`if (document.documentElement.dataset.theme !== "dark") document.querySelector(".mode-toggle").click();`);
      }
    });
  }
});
