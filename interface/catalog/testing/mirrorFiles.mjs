// Reads a catalog mirror straight from disk, for tests and benchmarks that exercise the
// catalog builder without a server. Never imported by the app. (Plain JavaScript because the
// interface's type-checked sources do not see Node's own modules.)
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const REPOSITORY = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");

export const FIXTURE_MIRROR = path.join(REPOSITORY, "tests/fixtures/catalog-mirror");

/**
 * The real-data mirror kept beside the repository (../shared/catalog-mirror), when this machine
 * has it; tests skip without it.
 */
export const REAL_MIRROR =
  process.env.DRAVOLIN_REAL_CATALOG_MIRROR || path.resolve(REPOSITORY, "../shared/catalog-mirror");

const GAME_DATA = "cdragon/latest/plugins/rcp-be-lol-game-data/global";
const COLLECTIONS = "cdragon/latest/plugins/rcp-fe-lol-collections/global";
const STATISTICS =
  "cdragon/latest/plugins/rcp-fe-lol-champion-statistics/global/default/rcp-fe-lol-champion-statistics.js";

export function hasMirror(root) {
  return existsSync(path.join(root, "ddragon/api/versions.json"));
}

function readOptional(root, relative) {
  const file = path.join(root, relative);
  return existsSync(file) ? readFileSync(file, "utf8") : undefined;
}

function readLocalized(root, base, folder, file) {
  return (
    (folder !== "en_us" ? readOptional(root, `${base}/${folder}/${file}`) : undefined) ??
    readOptional(root, `${base}/default/${file}`)
  );
}

function required(text, what, root) {
  if (text === undefined) throw new Error(`${what} is missing from ${root}`);
  return text;
}

/** The raw texts of one language's files, chosen the way the loader chooses them. */
export function readMirrorTexts(root, language = "en_US") {
  const folder = language.toLowerCase();
  const version = JSON.parse(
    required(readOptional(root, "ddragon/api/versions.json"), "versions.json", root),
  )[0];
  return {
    version,
    championData: required(
      readOptional(root, `ddragon/cdn/${version}/data/${language}/championFull.json`),
      "championFull.json",
      root,
    ),
    skinLines: required(readLocalized(root, GAME_DATA, folder, "v1/skinlines.json"), "skinlines.json", root),
    skins: required(readLocalized(root, GAME_DATA, folder, "v1/skins.json"), "skins.json", root),
    collectionTexts: readLocalized(root, COLLECTIONS, folder, "trans.json"),
    statisticsText: readOptional(root, STATISTICS) ?? "",
  };
}

/** The text of one language's own skins file, or undefined when the mirror has none. */
export function readLocalizedSkinsText(root, language) {
  return readOptional(root, `${GAME_DATA}/${language.toLowerCase()}/v1/skins.json`);
}

/** Parses what `readMirrorTexts` read into the builder's input. */
export function parseMirrorTexts(texts, language = "en_US") {
  return {
    version: texts.version,
    language,
    championData: JSON.parse(texts.championData),
    skinLines: JSON.parse(texts.skinLines),
    skins: JSON.parse(texts.skins),
    collectionTexts: texts.collectionTexts === undefined ? {} : JSON.parse(texts.collectionTexts),
    statisticsText: texts.statisticsText,
  };
}

export function readMirrorSources(root, language = "en_US") {
  return parseMirrorTexts(readMirrorTexts(root, language), language);
}
