import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { BROWSER_CLIENT_MESSAGE, BROWSER_INSTALL_MESSAGE } from "../shell/hostCommands";
import { PREFERENCE_KEYS } from "../shell/persistence/preferences";
import { CLIENT_POLL_MS } from "../shell/startup/clientStatusPoll";
import { launchShell } from "../shell/startup/launch";
import { runningStatus, store, stored, summonerOf } from "../shell/testing/fixtures";
import { APP_LAUNCH_STEPS } from "./appParts";
import { storeFromStorage } from "./testing/storeFixture";

type Answer = (args: unknown) => Promise<unknown>;

/** Stands in for the desktop host's bridge and records every command the interface sends. */
function fakeHost(answers: Record<string, Answer>) {
  const invoke = vi.fn((name: string, args?: unknown) => {
    const answer = answers[name];
    return answer ? answer(args) : Promise.reject(`Unknown command ${name}`);
  });
  window.__DRAVOLIN__ = { invoke };
  return invoke;
}

const commands = (invoke: ReturnType<typeof fakeHost>) => invoke.mock.calls.map(([name]) => name);

let stop: (() => void) | undefined;

beforeEach(() => {
  localStorage.clear();
  document.documentElement.removeAttribute("data-theme");
  document.documentElement.removeAttribute("data-accent-theme");
  vi.useFakeTimers();
});

afterEach(() => {
  stop?.();
  stop = undefined;
  delete window.__DRAVOLIN__;
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function launch() {
  const app = storeFromStorage();
  stop = launchShell(app, APP_LAUNCH_STEPS);
  return app;
}

describe("preferences at start-up", () => {
  it("after a first launch every preference key exists with its default, and no account record", () => {
    launch();
    expect(Object.fromEntries(Object.values(PREFERENCE_KEYS).map((key) => [key, stored(key)]))).toEqual({
      "dravolin:lane-fit:v1": true,
      "dravolin:random-mode:v1": "skin",
      "dravolin:dravolin-rating-enabled:v1": true,
      "dravolin:hide-legacy-from-random:v1": true,
      "dravolin:show-mastery:v1": true,
      "dravolin:color-mode:v1": "dark",
      "dravolin:accent-theme:v1": "default",
      "dravolin:app-language:v1": "en_US",
      "dravolin:auto-sync-on-client-discovery:v1": false,
    });
    expect(Object.keys(localStorage).some((key) => key.startsWith("dravolin:riot-account-state"))).toBe(
      false,
    );
  });

  it("a broken value is removed, its default used and written back", () => {
    localStorage.setItem("dravolin:show-mastery:v1", "{");
    const app = launch();
    expect(app.getState().preferences.showMastery).toBe(true);
    expect(localStorage.getItem("dravolin:show-mastery:v1")).toBe("true");
  });

  it("replaces an unknown accent theme and language, and stores the replacements", () => {
    store("dravolin:accent-theme:v1", "emerald");
    store("dravolin:app-language:v1", "xx_XX");
    const app = launch();
    expect(app.getState().preferences).toMatchObject({ accentTheme: "default", language: "en_US" });
    expect(stored("dravolin:accent-theme:v1")).toBe("default");
    expect(stored("dravolin:app-language:v1")).toBe("en_US");
  });

  it.each([
    ["a number", "5", "en_US"],
    ["null", "null", "en_US"],
    ["an object", '{"value":"fr_FR"}', "en_US"],
    ["broken JSON", '"fr_', "de_DE"],
    ["nothing", undefined, "de_DE"],
  ])("a stored language holding %s", (_label, text, language) => {
    vi.spyOn(navigator, "languages", "get").mockReturnValue(["de-AT"]);
    if (text !== undefined) localStorage.setItem("dravolin:app-language:v1", text);
    const app = launch();
    expect(app.getState().preferences.language).toBe(language);
    expect(stored("dravolin:app-language:v1")).toBe(language);
  });

  it("keeps the user's own choices", () => {
    store("dravolin:accent-theme:v1", "sapphire");
    store("dravolin:app-language:v1", "ja_JP");
    store("dravolin:lane-fit:v1", false);
    launch();
    expect([
      stored("dravolin:accent-theme:v1"),
      stored("dravolin:app-language:v1"),
      stored("dravolin:lane-fit:v1"),
    ]).toEqual(["sapphire", "ja_JP", false]);
  });
});

describe("appearance on the document", () => {
  const root = document.documentElement;

  it("applies colour mode, accent theme and language tag, and follows changes", () => {
    store("dravolin:color-mode:v1", "light");
    store("dravolin:accent-theme:v1", "rose-quartz");
    store("dravolin:app-language:v1", "pt_BR");
    const app = launch();
    expect([root.getAttribute("data-theme"), root.style.colorScheme]).toEqual(["light", "light"]);
    expect(root.getAttribute("data-accent-theme")).toBe("rose-quartz");
    expect(root.lang).toBe("pt-BR");

    app.getState().toggleColorMode();
    app.getState().setPreference("accentTheme", "default");
    app.getState().setPreference("language", "zh_CN");
    expect([root.getAttribute("data-theme"), root.style.colorScheme]).toEqual(["dark", "dark"]);
    expect(root.hasAttribute("data-accent-theme")).toBe(false);
    expect(root.lang).toBe("zh-CN");
  });

  it("an unknown colour mode draws dark", () => {
    store("dravolin:color-mode:v1", "sepia");
    launch();
    expect(root.style.colorScheme).toBe("dark");
    expect(root.getAttribute("data-theme")).toBe("sepia");
  });
});

describe("catalog loads of a launch", () => {
  it("loads the language at start, again on a change and on Retry, and only while the launch runs", () => {
    store("dravolin:app-language:v1", "fr_FR");
    const app = storeFromStorage();
    const loads: Array<[string, () => boolean]> = [];
    app.setState({
      loadCatalogFor: (language, isCurrent = () => true) => void loads.push([language, isCurrent]),
    });
    stop = launchShell(app, APP_LAUNCH_STEPS);
    app.getState().setPreference("language", "de_DE");
    app.getState().retryCatalog();
    expect(loads.map(([language]) => language)).toEqual(["fr_FR", "de_DE", "de_DE"]);
    expect(loads.every(([, isCurrent]) => isCurrent())).toBe(true);

    stop();
    stop = undefined;
    expect(loads.some(([, isCurrent]) => isCurrent())).toBe(false);
    app.getState().retryCatalog();
    expect(loads).toHaveLength(3);
  });
});

describe("host requests", () => {
  const offline = {
    is_running: false,
    port: null,
    install_dir: null,
    summoner: null,
    message: "League client lockfile was not found.",
    summoner_unknown: false,
  };

  it("asks for the install status and an update once, and the client status at once and every 5000 ms", async () => {
    const invoke = fakeHost({
      league_install_status: () =>
        Promise.resolve({ found: false, install_dir: null, source: "missing", message: "nope" }),
      lcu_status: () => Promise.resolve(offline),
    });
    const app = launch();
    await vi.advanceTimersByTimeAsync(0);
    expect(commands(invoke).sort()).toEqual(["lcu_status", "league_install_status", "updater:check"]);
    expect(app.getState().clientStatus).toEqual(offline);
    expect(app.getState().installStatus?.source).toBe("missing");

    await vi.advanceTimersByTimeAsync(CLIENT_POLL_MS - 1);
    expect(commands(invoke).filter((name) => name === "lcu_status")).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    await vi.advanceTimersByTimeAsync(CLIENT_POLL_MS);
    expect(commands(invoke).filter((name) => name === "lcu_status")).toHaveLength(3);
    expect(commands(invoke).filter((name) => name === "league_install_status")).toHaveLength(1);
    expect(commands(invoke).filter((name) => name === "updater:check")).toHaveLength(1);
  });

  it("turns failed requests into a not-running client and an error install record", async () => {
    fakeHost({
      league_install_status: () => Promise.reject("Install check blew up."),
      lcu_status: () => Promise.reject("Bridge closed."),
    });
    const app = launch();
    await vi.advanceTimersByTimeAsync(0);
    expect(app.getState().clientStatus).toEqual({
      is_running: false,
      port: null,
      install_dir: null,
      summoner: null,
      message: "Bridge closed.",
      summoner_unknown: true,
    });
    expect(app.getState().installStatus).toEqual({
      found: false,
      install_dir: null,
      source: "error",
      message: "Install check blew up.",
    });
  });

  it("the running client's folder becomes the install folder", async () => {
    const status = runningStatus(summonerOf("abc"), "D:\\Games\\League of Legends");
    fakeHost({
      league_install_status: () => new Promise(() => {}),
      lcu_status: () => Promise.resolve(status),
    });
    const app = launch();
    await vi.advanceTimersByTimeAsync(0);
    expect(app.getState().installStatus).toEqual({
      found: true,
      install_dir: "D:\\Games\\League of Legends",
      source: "client",
      message: "League of Legends install location identified.",
    });
  });

  it("drops answers that arrive after the shell has gone and stops polling", async () => {
    let answer: (value: unknown) => void = () => {};
    const invoke = fakeHost({
      league_install_status: () => new Promise(() => {}),
      lcu_status: () => new Promise((resolve) => (answer = resolve)),
    });
    const app = launch();
    stop?.();
    stop = undefined;
    answer(offline);
    await vi.advanceTimersByTimeAsync(CLIENT_POLL_MS * 3);
    expect(app.getState().clientStatus).toBeNull();
    expect(commands(invoke).filter((name) => name === "lcu_status")).toHaveLength(1);
  });

  it("without the desktop host sends nothing and reads as no client and no install", async () => {
    const app = launch();
    await vi.advanceTimersByTimeAsync(CLIENT_POLL_MS);
    expect(app.getState().clientStatus).toEqual({
      is_running: false,
      port: null,
      install_dir: null,
      summoner: null,
      message: BROWSER_CLIENT_MESSAGE,
      summoner_unknown: false,
    });
    expect(app.getState().installStatus).toEqual({
      found: false,
      install_dir: null,
      source: "browser",
      message: BROWSER_INSTALL_MESSAGE,
    });
  });
});
