import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { startApp, until } from "./harness.mjs";


async function click(app, selector, using = "css selector") {
  const element = await app.call("POST", "/element", { using, value: selector });
  await app.call("POST", `/element/${Object.values(element)[0]}/click`, {});
}
const clickCss = (app, selector) => click(app, selector);

const appearance = `
  const root = document.documentElement;
  return [root.getAttribute("data-theme"), root.getAttribute("data-accent-theme"),
          getComputedStyle(root).getPropertyValue("--accent").trim()];`;

describe("the interface shell in the real app", () => {
  test("a chosen colour mode and accent theme survive a restart", async () => {
    const first = await startApp();
    let home;
    try {
      home = first.home;
      // Preferences reach the document right after the first drawing.
      await until(() => first.run("return document.documentElement.dataset.theme === 'dark'"), "dark mode");
      assert.deepEqual(await first.run(appearance), ["dark", null, "#e3343f"]);
      await clickCss(first, 'button[aria-label="Switch to light mode"]');
      await until(() => first.run("return document.documentElement.dataset.theme === 'light'"), "light mode");
      // The accent menu arrives with the Settings tab; until then the stored preference chooses it.
      await first.run("localStorage.setItem('dravolin:accent-theme:v1', JSON.stringify('sapphire'))");
    } finally {
      await first.stop();
    }
    const second = await startApp({ home });
    try {
      // Already on the document when the page has loaded: the head applies them before the first paint.
      assert.deepEqual(await second.run(appearance), ["light", "sapphire", "#376ee0"]);
      assert.equal(await second.run("return document.querySelector('button[aria-label=\"Switch to dark mode\"]') !== null"), true);
    } finally {
      await second.stop({ clean: true });
    }
  });

  test("a drawing failure shows the error panel and Try again restores the view as it was", async () => {
    const app = await startApp();
    try {
      // The first drawing (the whole Build tab) may still be on its way when the page has loaded.
      await until(() => app.run("return !!document.querySelector('nav button:nth-child(2)')"), "the tabs");
      await clickCss(app, "nav button:nth-child(2)");
      await until(() => app.run("return document.querySelector('main h1, main h2')?.textContent === 'Friends'"), "Friends");
      // Make the next drawing of the tab bar fail while another tab is chosen. WebDriver's own
      // scripts need Array.prototype.map too, so the page puts it back by itself as soon as the
      // error panel is up (or after a few seconds, whatever happens).
      // Every console entry from here on is recorded: the failure must write exactly one.
      await app.run(`
        window.__consoleEntries = [];
        for (const level of ["log", "info", "warn", "error", "debug"]) {
          const real = console[level];
          console[level] = function (...args) {
            window.__consoleEntries.push(level + ": " + String(args[0]));
            return real.apply(console, args);
          };
        }`);
      await app.run(`
        const realMap = Array.prototype.map;
        const restore = () => { Array.prototype.map = realMap; observer.disconnect(); };
        const observer = new MutationObserver(() => {
          if (document.body.textContent.includes("Dravolin hit a UI error")) restore();
        });
        observer.observe(document.body, { childList: true, subtree: true, characterData: true });
        setTimeout(restore, 5000);
        Array.prototype.map = function () { throw new Error("Injected drawing failure"); };
        document.querySelector("nav button:nth-child(3)").click();`);
      await until(() => app.run("return document.body.textContent.includes('Dravolin hit a UI error')"), "the error panel");
      const panel = await app.run("return document.body.textContent");
      assert.match(panel, /Render error/);
      assert.match(panel, /Injected drawing failure/);
      assert.equal(await app.run("return document.querySelector('nav')"), null);
      assert.deepEqual(await app.run("return window.__consoleEntries"), ["error: Dravolin render error"]);
      await click(app, "//button[normalize-space()='Try again']", "xpath");
      await until(() => app.run("return document.querySelector('nav') !== null"), "the interface again");
      assert.equal(
        await app.run("return document.querySelector('nav button[aria-current=page]')?.textContent"),
        "Saved",
      );
    } finally {
      await app.stop({ clean: true });
    }
  });
});
