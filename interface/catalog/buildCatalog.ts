import type { Catalog, ChampionRecord, ChromaRecord, SkinRecord } from "./catalogTypes";
import { chromaShortNamesById, groupChromasByDefaultName } from "./chromaGroups";
import { COMMON_CHROMA_MIN_CHAMPIONS, findCommonChromas, readChromas, sortChromaLists } from "./chromas";
import { clientTextFor } from "./clientText";
import { compareText, placesInOrder, sortedDistinct, sortShort } from "./compareText";
import { formsOf } from "./forms";
import { asArray, asInteger, asObject, asText, entriesOf, type JsonObject } from "./jsonShape";
import { laneTableFrom } from "./laneTable";
import { remoteLoadScreenUrl } from "./loadScreenUrl";
import { rememberingThemesOfSkinLineName, themesOf } from "./themes";

/** The downloaded files of one catalog load, parsed but otherwise untouched. */
export interface CatalogSources {
  /** Game data version the champion data was taken from. */
  version: string;
  /** The language the load was asked for. */
  language: string;
  /** The client's collection texts (trans.json); an empty object when unavailable. */
  collectionTexts: unknown;
  /** Data Dragon championFull.json. */
  championData: unknown;
  /** CommunityDragon skinlines.json. */
  skinLines: unknown;
  /** CommunityDragon skins.json. */
  skins: unknown;
  /**
   * The default-language skins.json, given only for a language whose chroma names carry no
   * "(…)" short name: its names then group the chromas.
   */
  defaultSkins?: unknown;
  /** The client's champion-statistics script; empty when unavailable. */
  statisticsText: string;
}

export interface CatalogBuildOptions {
  /** Data Dragon base URL, for the remote load-screen pictures. */
  ddragonUrl: string;
}

const RECOLOR = "kRecolor";

interface ChampionData {
  champions: Omit<ChampionRecord, "lanes">[];
  skinNameById: Map<number, string>;
}

function readChampionData(championData: unknown): ChampionData {
  const champions: Omit<ChampionRecord, "lanes">[] = [];
  const skinNameById = new Map<number, string>();
  for (const [id, value] of Object.entries(asObject(asObject(championData)?.data) ?? {})) {
    const entry = asObject(value);
    const key = asInteger(entry?.key);
    if (key !== undefined) champions.push({ id, key, name: asText(entry?.name) ?? id });
    for (const item of asArray(entry?.skins)) {
      const skin = asObject(item);
      const skinId = asInteger(skin?.id);
      const name = asText(skin?.name);
      if (skinId !== undefined && name) skinNameById.set(skinId, name);
    }
  }
  return { champions, skinNameById };
}

function readSkinLineNames(skinLines: unknown): Map<number, string> {
  const names = new Map<number, string>();
  for (const item of entriesOf(skinLines)) {
    const line = asObject(item);
    const id = asInteger(line?.id);
    const name = asText(line?.name);
    if (id !== undefined && name) names.set(id, name);
  }
  return names;
}

/** A skins-file entry that can become a skin, with what the chroma count needs. */
interface SkinCandidate {
  entry: JsonObject;
  id: number;
  championKey: number;
  skinName: string;
  chromas: readonly ChromaRecord[];
}

function readSkinCandidates(skins: unknown): SkinCandidate[] {
  const candidates: SkinCandidate[] = [];
  const chromaLists: ChromaRecord[][] = [];
  for (const item of entriesOf(skins)) {
    const entry = asObject(item);
    // Recolors are chromas that the skins file also lists on their own; they are not skins.
    if (!entry || entry.skinClassification === RECOLOR) continue;
    const id = asInteger(entry.id);
    if (id === undefined) continue;
    const skinName = asText(entry.name)?.trim() ?? "";
    const chromas = readChromas(entry);
    chromaLists.push(chromas);
    candidates.push({ entry, id, championKey: Math.floor(id / 1000), skinName, chromas });
  }
  sortChromaLists(chromaLists);
  return candidates;
}

/** Skins by champion name, then shown name, then id; champion names through their places. */
function skinOrder(champions: readonly ChampionRecord[]): (a: SkinRecord, b: SkinRecord) => number {
  const places = placesInOrder(champions.map((champion) => champion.name));
  const placeOf = (skin: SkinRecord) => places.get(skin.championName) as number;
  return (a, b) => placeOf(a) - placeOf(b) || compareText(a.displayName, b.displayName) || a.id - b.id;
}

// The loop below runs for every skin of the game on each catalog load, right after the files were
// parsed: it is written with plain loops and few short-lived arrays, because what it allocates
// while the parsed files are still alive is what makes the load's garbage collection expensive.

function skinLineIdsOf(entry: JsonObject): number[] {
  const lines = asArray(entry.skinLines);
  // Most skins have one line: a list of exactly one, rather than one grown for several.
  if (lines.length === 1) {
    const id = asInteger(asObject(lines[0])?.id);
    return id === undefined ? [] : [id];
  }
  const ids: number[] = [];
  for (const line of lines) {
    const id = asInteger(asObject(line)?.id);
    if (id !== undefined) ids.push(id);
  }
  return ids;
}

function skinLineNamesOf(ids: readonly number[], names: ReadonlyMap<number, string>): string[] {
  const found: string[] = [];
  for (const id of ids) {
    const name = names.get(id);
    if (name !== undefined) found.push(name);
  }
  return sortShort(found, compareText);
}

interface SkinLineLists {
  readonly officialSkinlines: readonly string[];
  readonly themes: readonly string[];
}

/**
 * A skin's skin-line names and themes. Most skins belong to one line or to none, and then both
 * lists are the same for every skin alike: they are made once and shared (the catalog is never
 * changed after the build).
 */
function rememberingSkinLineLists(
  names: ReadonlyMap<number, string>,
  themesOfName: (official: string) => readonly string[],
): (ids: readonly number[], isBase: boolean) => SkinLineLists {
  const listsOf = (ids: readonly number[], isBase: boolean): SkinLineLists => {
    const officialSkinlines = skinLineNamesOf(ids, names);
    return {
      officialSkinlines,
      themes: themesOf({ skinLineIds: ids, officialNames: officialSkinlines, isBase }, themesOfName),
    };
  };
  // By the one line's id (-1 for none); base and other skins apart, as only the latter get "Other".
  const known = [new Map<number, SkinLineLists>(), new Map<number, SkinLineLists>()] as const;
  return (ids, isBase) => {
    if (ids.length > 1) return listsOf(ids, isBase);
    const byLine = known[isBase ? 1 : 0];
    const line = ids[0] ?? -1;
    let lists = byLine.get(line);
    if (lists === undefined) byLine.set(line, (lists = listsOf(ids, isBase)));
    return lists;
  };
}

/** The common chroma names a skin wears, in order; its chromas are sorted by name already. */
function commonChromaNamesOf(chromas: readonly ChromaRecord[], common: ReadonlySet<string>): string[] {
  const names: string[] = [];
  for (const { name } of chromas) {
    if (common.has(name) && !names.includes(name)) names.push(name);
  }
  return names;
}

/** Shapes the downloaded files of one language into the catalog the builder matches on. */
export function buildCatalog(sources: CatalogSources, { ddragonUrl }: CatalogBuildOptions): Catalog {
  const { champions: championEntries, skinNameById } = readChampionData(sources.championData);
  const championIdByKey = new Map(championEntries.map((champion) => [champion.key, champion.id]));

  const laneTable = laneTableFrom(sources.statisticsText, championIdByKey);
  const champions: ChampionRecord[] = championEntries
    .map((champion) => ({ ...champion, lanes: laneTable.lanesByChampionId.get(champion.id) ?? [] }))
    .sort((a, b) => compareText(a.name, b.name) || compareText(a.id, b.id));
  const championById = new Map(champions.map((champion) => [champion.id, champion]));
  const artByKey = new Map(
    champions.map((champion) => [
      champion.key,
      {
        champion,
        key: champion.key,
        loadScreenUrl: (num: number) => remoteLoadScreenUrl(ddragonUrl, champion, num),
      },
    ]),
  );

  const skinLineNames = readSkinLineNames(sources.skinLines);
  const localizedCandidates = readSkinCandidates(sources.skins);
  const candidates =
    sources.defaultSkins === undefined
      ? localizedCandidates
      : groupChromasByDefaultName(
          localizedCandidates,
          chromaShortNamesById(sources.defaultSkins),
          COMMON_CHROMA_MIN_CHAMPIONS,
        );
  const commonChromas = findCommonChromas(candidates);
  const skinLineListsOf = rememberingSkinLineLists(skinLineNames, rememberingThemesOfSkinLineName());

  const skins: SkinRecord[] = [];
  const themeNames = new Set<string>();
  const commonChromaNames = new Set<string>();
  for (const { entry, id, championKey, chromas } of candidates) {
    const art = artByKey.get(championKey);
    if (!art) continue;
    const { champion } = art;
    const num = id - championKey * 1000;
    const isBase = entry.isBase === true;
    const name = skinNameById.get(id) ?? asText(entry.name) ?? "";
    const { officialSkinlines, themes } = skinLineListsOf(skinLineIdsOf(entry), isBase);
    const skinCommonChromas = commonChromaNamesOf(chromas, commonChromas);
    for (const theme of themes) themeNames.add(theme);
    for (const chroma of skinCommonChromas) commonChromaNames.add(chroma);

    skins.push({
      id,
      championKey,
      championId: champion.id,
      championName: champion.name,
      num,
      name,
      displayName: isBase ? champion.name : name,
      rarity: isBase ? "kBase" : asText(entry.rarity) || "kNoRarity",
      isLegacy: Boolean(entry.isLegacy),
      questSkinProductType: asText(asObject(entry.questSkinInfo)?.productType) ?? null,
      themes,
      officialSkinlines,
      chromas,
      commonChromas: skinCommonChromas,
      forms: formsOf(entry, art),
      loadScreenUrl: art.loadScreenUrl(num),
      loadScreenPath: asText(entry.loadScreenPath) || null,
    });
  }
  skins.sort(skinOrder(champions));

  return {
    version: sources.version,
    language: sources.language,
    clientText: clientTextFor(sources.language, sources.collectionTexts),
    champions,
    skins,
    themes: sortedDistinct(themeNames),
    chromas: sortedDistinct(commonChromaNames),
    championById,
    skinById: new Map(skins.map((skin) => [skin.id, skin])),
    championIdsByLane: laneTable.championIdsByLane,
    lanesByChampionId: laneTable.lanesByChampionId,
  };
}
