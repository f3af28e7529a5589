/** Where one catalog load finds its files. */
export interface CatalogServers {
  /** Data Dragon base URL, without a trailing slash. */
  ddragonUrl: string;
  /** CommunityDragon raw-file base URL, without a trailing slash. */
  cdragonUrl: string;
}

const GAME_DATA = "/latest/plugins/rcp-be-lol-game-data/global";
const COLLECTIONS = "/latest/plugins/rcp-fe-lol-collections/global";
const STATISTICS =
  "/latest/plugins/rcp-fe-lol-champion-statistics/global/default/rcp-fe-lol-champion-statistics.js";

/** A file that exists per language, with the language-neutral default beside it. */
export interface LocalizedSource {
  /** Undefined for English, whose localized file is the default one. */
  localized: string | undefined;
  fallback: string;
}

// The default files are the English ones, so English never needs a second request.
const ENGLISH_FOLDER = "en_us";

function localized(base: string, folder: string, file: string): LocalizedSource {
  return {
    localized: folder === ENGLISH_FOLDER ? undefined : `${base}/${folder}/${file}`,
    fallback: `${base}/default/${file}`,
  };
}

/** The six files of one load in `language` (e.g. "ko_KR"). */
export function catalogSourceUrls({ ddragonUrl, cdragonUrl }: CatalogServers, language: string) {
  const folder = encodeURIComponent(language.toLowerCase());
  return {
    versions: `${ddragonUrl}/api/versions.json`,
    championData: (version: string) =>
      `${ddragonUrl}/cdn/${encodeURIComponent(version)}/data/${encodeURIComponent(language)}/championFull.json`,
    skinLines: localized(`${cdragonUrl}${GAME_DATA}`, folder, "v1/skinlines.json"),
    skins: localized(`${cdragonUrl}${GAME_DATA}`, folder, "v1/skins.json"),
    collectionTexts: localized(`${cdragonUrl}${COLLECTIONS}`, folder, "trans.json"),
    statistics: `${cdragonUrl}${STATISTICS}`,
  };
}
