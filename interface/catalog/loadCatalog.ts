import { deployment } from "../shell/host";
import { STORAGE_KEYS } from "../shell/persistence/keys";
import { buildCatalog } from "./buildCatalog";
import { needsDefaultChromaNames } from "./chromaGroups";
import type { Catalog } from "./catalogTypes";
import { catalogSourceUrls, type CatalogServers, type LocalizedSource } from "./catalogSources";
import {
  CatalogFetchError,
  fetchJson,
  fetchText,
  type FetchFunction,
  type FetchOptions,
} from "./fetchSource";

/**
 * Earlier versions kept the whole catalog in browser storage under this key. Catalogs are now
 * held in memory only, so every load clears the stale copy that would otherwise sit there.
 */
export const LEGACY_CATALOG_STORAGE_KEY = STORAGE_KEYS.oldCatalogCache;

export const DEFAULT_CATALOG_LANGUAGE = "en_US";

export interface CatalogLoaderOptions {
  /** Asked at each load, so the host's overrides are read once the bridge is there. */
  servers: () => CatalogServers;
  fetch?: FetchFunction;
  storage?: () => Pick<Storage, "removeItem"> | undefined;
  /** Time limit of each request; the default suits real servers. */
  timeLimitMs?: number;
}

export type CatalogLoader = (language?: string) => Promise<Catalog>;

export function normaliseCatalogLanguage(language: string | undefined): string {
  const trimmed = (language ?? "").trim();
  return trimmed === "" ? DEFAULT_CATALOG_LANGUAGE : trimmed;
}

function browserStorage(): Pick<Storage, "removeItem"> | undefined {
  return typeof localStorage === "undefined" ? undefined : localStorage;
}

/**
 * A catalog loader with its own cache: one load per language for as long as the loader
 * lives, shared by everyone who asks while it is pending, and forgotten when it fails so that
 * asking again starts afresh.
 */
export function createCatalogLoader(options: CatalogLoaderOptions): CatalogLoader {
  const fetchImpl: FetchFunction = options.fetch ?? ((url, init) => fetch(url, init));
  const storage = options.storage ?? browserStorage;
  const limits: FetchOptions = options.timeLimitMs === undefined ? {} : { timeLimitMs: options.timeLimitMs };
  const getJson = (url: string) => fetchJson(fetchImpl, url, limits);
  const loads = new Map<string, Promise<Catalog>>();

  function forgetLegacyCache(): void {
    try {
      storage()?.removeItem(LEGACY_CATALOG_STORAGE_KEY);
    } catch {
      // Storage may be unavailable or locked; the old entry is harmless apart from its size.
    }
  }

  async function fetchLocalized(source: LocalizedSource): Promise<unknown> {
    if (source.localized !== undefined) {
      try {
        return await getJson(source.localized);
      } catch {
        // Not every language has every file; the default (English) one stands in.
      }
    }
    return getJson(source.fallback);
  }

  /**
   * The skins file, and the default-language one as well when the localized chroma names carry
   * no short names to group them by. Without it the load still succeeds, only with fewer
   * common chromas.
   */
  async function fetchSkins(source: LocalizedSource): Promise<[unknown, unknown]> {
    const skins = await fetchLocalized(source);
    if (source.localized === undefined || !needsDefaultChromaNames(skins)) return [skins, undefined];
    const defaultSkins = await getJson(source.fallback).catch(() => undefined);
    return [skins, defaultSkins];
  }

  /**
   * The champion data in `language`, or the English one when the server has none in that
   * language (a 404): a missing translation is no reason to show no catalog at all.
   */
  async function fetchChampionData(servers: CatalogServers, language: string, version: string) {
    try {
      return {
        data: await getJson(catalogSourceUrls(servers, language).championData(version)),
        english: false,
      };
    } catch (error) {
      const missing = error instanceof CatalogFetchError && error.status === 404;
      if (!missing || language === DEFAULT_CATALOG_LANGUAGE) throw error;
      const english = catalogSourceUrls(servers, DEFAULT_CATALOG_LANGUAGE).championData(version);
      return { data: await getJson(english), english: true };
    }
  }

  async function loadOnce(language: string): Promise<Catalog> {
    forgetLegacyCache();
    const servers = options.servers();
    const urls = catalogSourceUrls(servers, language);

    const versions = await getJson(urls.versions);
    const version = Array.isArray(versions) ? versions[0] : undefined;
    if (typeof version !== "string" || version.trim() === "") {
      throw new CatalogFetchError(`Could not find a game version in ${urls.versions}.`);
    }

    const [champions, skinLines, [skins, defaultSkins], collectionTexts, statisticsText] = await Promise.all([
      fetchChampionData(servers, language, version),
      fetchLocalized(urls.skinLines),
      fetchSkins(urls.skins),
      // Only a few client words come from here; their English defaults will do.
      fetchLocalized(urls.collectionTexts).catch(() => ({})),
      // Without statistics the builder simply does not restrict lanes.
      fetchText(fetchImpl, urls.statistics, limits).catch(() => ""),
    ]);

    const catalog = buildCatalog(
      {
        version,
        language,
        collectionTexts,
        championData: champions.data,
        skinLines,
        skins,
        defaultSkins,
        statisticsText,
      },
      { ddragonUrl: servers.ddragonUrl },
    );
    return champions.english ? { ...catalog, englishChampionTexts: true } : catalog;
  }

  return (requested) => {
    const language = normaliseCatalogLanguage(requested);
    const cached = loads.get(language);
    if (cached) return cached;
    const load = loadOnce(language);
    loads.set(language, load);
    load.catch(() => {
      if (loads.get(language) === load) loads.delete(language);
    });
    return load;
  };
}

/** The catalog loader of this run, reading the servers from the deployment settings. */
export const loadCatalog: CatalogLoader = createCatalogLoader({
  servers: () => {
    const { ddragonUrl, cdragonUrl } = deployment();
    return { ddragonUrl, cdragonUrl };
  },
});
