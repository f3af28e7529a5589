// @vitest-environment node
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { createStore } from "zustand/vanilla";
import { createCatalogSlice, englishTextsNote, type CatalogSlice } from "./catalogSlice";
import { LANES } from "./lanes";
import { createCatalogLoader, LEGACY_CATALOG_STORAGE_KEY } from "./loadCatalog";
import { builderLanes, fitsLane } from "./skinQueries";
import { FIXTURE_MIRROR, readMirrorTexts } from "./testing/mirrorFiles.mjs";
import { startTestMirror, type TestMirror } from "./testing/testMirrorServer.mjs";

const VERSION = "15.23.1";
const GAME_DATA = "/cdragon/latest/plugins/rcp-be-lol-game-data/global";
const COLLECTIONS = "/cdragon/latest/plugins/rcp-fe-lol-collections/global";
const STATISTICS =
  "/cdragon/latest/plugins/rcp-fe-lol-champion-statistics/global/default/rcp-fe-lol-champion-statistics.js";

let mirror: TestMirror;

beforeAll(async () => {
  mirror = await startTestMirror();
});
afterAll(() => mirror.close());
afterEach(() => {
  mirror.rules.length = 0;
  mirror.requests.length = 0;
});

function newLoader(storage?: Pick<Storage, "removeItem">, timeLimitMs?: number) {
  return createCatalogLoader({
    servers: () => ({ ddragonUrl: mirror.ddragonUrl, cdragonUrl: mirror.cdragonUrl }),
    storage: () => storage,
    ...(timeLimitMs === undefined ? {} : { timeLimitMs }),
  });
}

/** A promise the test settles by hand, to hold a server answer. */
function gate() {
  let open!: () => void;
  const opened = new Promise<void>((resolve) => (open = resolve));
  return { opened, open };
}

describe("catalog loading from a mirror server", () => {
  it("asks English only for the default files, and clears the old stored catalog", async () => {
    const removed: string[] = [];
    const catalog = await newLoader({ removeItem: (key) => removed.push(key) })("en_US");

    expect(catalog.version).toBe(VERSION);
    expect(catalog.language).toBe("en_US");
    expect(catalog.skinById.get(103001)?.name).toBe("Dynasty Ahri");
    expect(mirror.requests[0]).toBe("/ddragon/api/versions.json");
    expect([...mirror.requests].sort()).toEqual(
      [
        "/ddragon/api/versions.json",
        `/ddragon/cdn/${VERSION}/data/en_US/championFull.json`,
        `${GAME_DATA}/default/v1/skinlines.json`,
        `${GAME_DATA}/default/v1/skins.json`,
        `${COLLECTIONS}/default/trans.json`,
        STATISTICS,
      ].sort(),
    );
    expect(removed).toEqual([LEGACY_CATALOG_STORAGE_KEY]);
  });

  it("uses the default skins file when the localized one is missing", async () => {
    const catalog = await newLoader()("fr_FR");

    expect(catalog.language).toBe("fr_FR");
    expect(catalog.skinById.get(103001)?.name).toBe("Ahri dynastie");
    expect(catalog.skinById.get(21018)?.officialSkinlines).toEqual(["Ensorceleuses"]);
    expect(catalog.clientText.mastery).toBe("Maîtrise");
    expect(mirror.requests).toContain(`${GAME_DATA}/fr_fr/v1/skins.json`);
    expect(mirror.requests).toContain(`${GAME_DATA}/default/v1/skins.json`);
    // The French skin lines exist, so the default ones are never asked for.
    expect(mirror.requests).not.toContain(`${GAME_DATA}/default/v1/skinlines.json`);
  });

  it.each([
    ["a server error", { status: 503 }],
    ["an answer that is not JSON", { status: undefined, rewrite: () => STATISTICS }],
  ])("treats %s for a localized file like a missing one", async (_label, fault) => {
    mirror.rules.push({ path: `${GAME_DATA}/fr_fr/v1/skinlines.json`, ...fault });
    const catalog = await newLoader()("fr_FR");
    expect(catalog.skinById.get(21018)?.officialSkinlines).toEqual(["Bewitching"]);
  });

  it("falls back to the English client words when the collection texts fail", async () => {
    mirror.rules.push({ path: `${COLLECTIONS}/default/trans.json`, status: 500 });
    const catalog = await newLoader()("en_US");
    expect(catalog.clientText).toEqual({
      champion: "Champion",
      chroma: "Chroma",
      mastery: "Mastery",
      search: "Search",
      skins: "Skins",
    });
  });

  it("loads without lane data when the statistics fail, so every champion fits every lane", async () => {
    mirror.rules.push({ path: STATISTICS, status: 404 });
    const catalog = await newLoader()("en_US");
    expect(catalog.champions.every((champion) => champion.lanes.length === 0)).toBe(true);
    for (const champion of catalog.champions) expect(builderLanes(catalog, champion)).toEqual(LANES);
    for (const lane of LANES) expect(catalog.skins.every((skin) => fitsLane(catalog, skin, lane))).toBe(true);
  });

  it("fails with the failing URL and status, then starts afresh on the next request", async () => {
    const load = newLoader();
    const championPath = `/ddragon/cdn/${VERSION}/data/en_US/championFull.json`;
    mirror.rules.push({ path: championPath, status: 500 });

    await expect(load("en_US")).rejects.toThrow(
      `Could not load ${mirror.ddragonUrl}/cdn/${VERSION}/data/en_US/championFull.json (500).`,
    );
    const firstRound = mirror.requests.filter((path) => path === "/ddragon/api/versions.json").length;

    mirror.rules.length = 0;
    const catalog = await load("en_US");
    expect(catalog.skins.length).toBeGreaterThan(0);
    expect(mirror.requests.filter((path) => path === "/ddragon/api/versions.json")).toHaveLength(
      firstRound + 1,
    );
    expect(mirror.requests.filter((path) => path === championPath)).toHaveLength(2);
  });

  it.each([
    ["skins", `${GAME_DATA}/default/v1/skins.json`, 404],
    ["skin lines", `${GAME_DATA}/default/v1/skinlines.json`, 403],
    ["version list", "/ddragon/api/versions.json", 502],
  ])("fails when the default %s file fails", async (_label, path, status) => {
    mirror.rules.push({ path, status });
    const base = path.startsWith("/ddragon") ? mirror.ddragonUrl : mirror.cdragonUrl;
    const url = base + path.replace(/^\/(ddragon|cdragon)/, "");
    await expect(newLoader()("en_US")).rejects.toThrow(`Could not load ${url} (${status}).`);
  });

  it("reports the parser's message for an unreadable version list", async () => {
    mirror.rules.push({ path: "/ddragon/api/versions.json", status: 200, body: "<html>" });
    const parserMessage = (() => {
      try {
        JSON.parse("<html>");
        return "";
      } catch (error) {
        return (error as Error).message;
      }
    })();
    await expect(newLoader()("en_US")).rejects.toThrow(parserMessage);
  });

  it("reports the transport's message when the server cannot be reached", async () => {
    const load = createCatalogLoader({
      servers: () => ({ ddragonUrl: "http://127.0.0.1:1", cdragonUrl: "http://127.0.0.1:1" }),
      storage: () => undefined,
    });
    await expect(load("en_US")).rejects.toThrow("fetch failed");
  });

  it("shares one pending load between callers of the same language", async () => {
    mirror.rules.push({
      path: /\/data\/de_DE\/championFull\.json$/,
      rewrite: (path) => path.replace("de_DE", "en_US"),
    });
    const load = newLoader();
    const [first, second, third] = await Promise.all([load("de_DE"), load(" de_DE "), load("de_DE")]);
    expect(second).toBe(first);
    expect(third).toBe(first);
    expect(mirror.requests.filter((path) => path === "/ddragon/api/versions.json")).toHaveLength(1);
    expect(await load("de_DE")).toBe(first);
    expect(mirror.requests.filter((path) => path === "/ddragon/api/versions.json")).toHaveLength(1);
  });

  it("a request that hangs fails the load with a clear message, and the language can be loaded again", async () => {
    const hold = gate();
    const championData = `/cdn/${VERSION}/data/fr_FR/championFull.json`;
    mirror.rules.push({ path: `/ddragon${championData}`, wait: hold.opened });
    const load = newLoader(undefined, 200);

    await expect(load("fr_FR")).rejects.toThrow(
      `Could not load ${mirror.ddragonUrl}${championData} (no answer within 0.2 seconds).`,
    );
    mirror.rules.length = 0;
    hold.open();
    const catalog = await load("fr_FR");
    expect(catalog.language).toBe("fr_FR");
    expect(mirror.requests.filter((path) => path === "/ddragon/api/versions.json")).toHaveLength(2);
  });

  it("a hanging localized file or optional source only costs the time limit", async () => {
    const hold = gate();
    mirror.rules.push({ path: `${GAME_DATA}/fr_fr/v1/skinlines.json`, wait: hold.opened });
    mirror.rules.push({ path: STATISTICS, wait: hold.opened });
    const catalog = await newLoader(undefined, 200)("fr_FR");
    hold.open();
    expect(catalog.skinById.get(21018)?.officialSkinlines).toEqual(["Bewitching"]);
    expect(catalog.championIdsByLane.TOP).toEqual([]);
  });

  it("groups chromas by their default names where the language's names carry none", async () => {
    // Chinese-style names: the skin's name and a word, no "(…)"; every Ruby chroma shares one word.
    const skins = JSON.parse(readMirrorTexts(FIXTURE_MIRROR).skins) as Record<
      string,
      { name: string; chromas?: Array<{ name: string }> }
    >;
    for (const skin of Object.values(skins)) {
      for (const chroma of skin.chromas ?? []) {
        chroma.name = chroma.name.includes("(Ruby)")
          ? `${skin.name} 红宝石`
          : `${skin.name} ${chroma.name.length}号`;
      }
    }
    mirror.rules.push({ path: `${GAME_DATA}/zh_cn/v1/skins.json`, status: 200, body: JSON.stringify(skins) });
    mirror.rules.push({
      path: /\/data\/zh_CN\/championFull\.json$/,
      rewrite: (path) => path.replace("zh_CN", "en_US"),
    });

    const catalog = await newLoader()("zh_CN");
    expect(catalog.chromas).toEqual(["红宝石"]);
    expect(catalog.skinById.get(222038)?.commonChromas).toEqual(["红宝石"]);
    expect(mirror.requests).toContain(`${GAME_DATA}/default/v1/skins.json`);
  });

  it("asks for the default skins only when the localized names need them", async () => {
    mirror.rules.push({
      path: `${GAME_DATA}/zh_cn/v1/skins.json`,
      rewrite: () => `${GAME_DATA}/default/v1/skins.json`,
    });
    mirror.rules.push({
      path: /\/data\/zh_CN\/championFull\.json$/,
      rewrite: (path) => path.replace("zh_CN", "en_US"),
    });
    const catalog = await newLoader()("zh_CN");
    expect(catalog.chromas).toEqual(["Ruby"]);
    expect(mirror.requests.filter((path) => path.endsWith("/skins.json"))).toEqual([
      `${GAME_DATA}/zh_cn/v1/skins.json`,
    ]);
  });

  it("treats an empty language as English", async () => {
    const load = newLoader();
    const catalog = await load("  ");
    expect(catalog.language).toBe("en_US");
    expect(await load("en_US")).toBe(catalog);
  });
});

describe("champion texts missing in a language", () => {
  it("the English champion data stands in for a missing one, with a quiet note", async () => {
    mirror.rules.push({ path: `/ddragon/cdn/${VERSION}/data/de_DE/championFull.json`, status: 404 });
    const catalog = await newLoader()("de_DE");
    expect(catalog.language).toBe("de_DE");
    expect(catalog.englishChampionTexts).toBe(true);
    expect(catalog.champions.length).toBeGreaterThan(0);
    expect(mirror.requests).toContain(`/ddragon/cdn/${VERSION}/data/en_US/championFull.json`);
    expect(englishTextsNote(catalog)).toBe(
      "Champion names and texts are not available in Deutsch yet; they are shown in English.",
    );
  });

  it.each([
    ["a server error is still a failure", "de_DE", 500],
    ["English itself missing is a failure", "en_US", 404],
  ])("%s", async (_name, language, status) => {
    mirror.rules.push({ path: `/ddragon/cdn/${VERSION}/data/${language}/championFull.json`, status });
    await expect(newLoader()(language)).rejects.toThrow(`(${status}).`);
  });
});

describe("the catalog slice", () => {
  function sliceStore(load = newLoader()) {
    type WithToast = CatalogSlice & { showToast(): void };
    return createStore<WithToast>()((set, get, api) => ({
      ...createCatalogSlice(load)(set, get, api),
      showToast: () => {},
    }));
  }

  async function settled(store: ReturnType<typeof sliceStore>, done: (state: CatalogSlice) => boolean) {
    for (let i = 0; i < 200 && !done(store.getState()); i += 1) await new Promise((r) => setTimeout(r, 10));
    return store.getState();
  }

  it("drops the answer of a language the user has already left", async () => {
    const hold = gate();
    mirror.rules.push({ path: `/ddragon/cdn/${VERSION}/data/fr_FR/championFull.json`, wait: hold.opened });
    const load = newLoader();
    const store = sliceStore(load);

    store.getState().loadCatalogFor("fr_FR");
    await settled(store, () => mirror.requests.some((path) => path.includes("/fr_FR/")));
    store.getState().loadCatalogFor("en_US");
    const english = await settled(store, (state) => state.catalog !== null);
    expect(english.catalog?.language).toBe("en_US");

    hold.open();
    const french = await load("fr_FR"); // the same pending load the slice is waiting for
    expect(french.language).toBe("fr_FR");
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(store.getState().catalog).toBe(english.catalog);
  });

  it("keeps the previous catalog and shows the failure until the next load starts", async () => {
    const store = sliceStore();
    store.getState().loadCatalogFor("en_US");
    const loaded = (await settled(store, (state) => state.catalog !== null)).catalog;

    mirror.rules.push({ path: `/ddragon/cdn/${VERSION}/data/fr_FR/championFull.json`, status: 500 });
    store.getState().loadCatalogFor("fr_FR");
    const failed = await settled(store, (state) => state.catalogError !== "");
    expect(failed.catalogError).toBe(
      `Could not load ${mirror.ddragonUrl}/cdn/${VERSION}/data/fr_FR/championFull.json (500).`,
    );
    // The banner says what to do; the address and status stay for "Copy error".
    expect(failed.catalogErrorSentence).toBe(
      "The skin catalog could not be downloaded: its server answered with error 500. Press Retry in a moment.",
    );
    expect(failed.catalog).toBe(loaded);

    mirror.rules.length = 0;
    store.getState().loadCatalogFor("fr_FR");
    expect(store.getState().catalogError).toBe("");
    const french = await settled(store, (state) => state.catalog?.language === "fr_FR");
    expect(french.catalogError).toBe("");
  });

  it("drops an answer that arrives after the launch that asked has ended", async () => {
    const hold = gate();
    mirror.rules.push({ path: "/ddragon/api/versions.json", wait: hold.opened });
    const load = newLoader();
    const store = sliceStore(load);
    let launchRunning = true;
    store.getState().loadCatalogFor("en_US", () => launchRunning);
    launchRunning = false;
    hold.open();
    await load("en_US");
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(store.getState().catalog).toBeNull();
  });
});
