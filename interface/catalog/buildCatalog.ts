import type { Catalog, ChampionRecord, ChromaRecord, SkinRecord } from "./catalogTypes";
import { chromaShortNamesById, groupChromasByDefaultName } from "./chromaGroups";
import { chromaReader, COMMON_CHROMA_MIN_CHAMPIONS, findCommonChromas } from "./chromas";
import { clientTextFor } from "./clientText";
import { compareText, placesOfSorted, sortedDistinct, sortShort } from "./compareText";
import { formsOf } from "./forms";
import { asArray, asInteger, asObject, asText, entriesOf, type JsonObject } from "./jsonShape";
import { laneTableFrom } from "./laneTable";
import { remoteLoadScreenUrls } from "./loadScreenUrl";
import { championKeyOfSkin, SKINS_PER_CHAMPION } from "./skinIds";
import { skinIndex } from "./skinIndex";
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
  /**
   * Skin names by champion key (a skin id's thousands) and skin number (the rest). A few hundred
   * short lists fill much faster than one map of thousands of ids while the engine is still
   * collecting the freshly parsed files.
   */
  skinNames: Map<number, string[]>;
}

function readChampionData(championData: unknown): ChampionData {
  const champions: Omit<ChampionRecord, "lanes">[] = [];
  const skinNames = new Map<number, string[]>();
  for (const [id, value] of Object.entries(asObject(asObject(championData)?.data) ?? {})) {
    const entry = asObject(value);
    const key = asInteger(entry?.key);
    if (key !== undefined) champions.push({ id, key, name: asText(entry?.name) ?? id });
    for (const item of asArray(entry?.skins)) {
      const skin = asObject(item);
      const skinId = asInteger(skin?.id);
      const name = asText(skin?.name);
      if (skinId === undefined || !name) continue;
      const championKey = championKeyOfSkin(skinId);
      let names = skinNames.get(championKey);
      if (names === undefined) skinNames.set(championKey, (names = []));
      names[skinId - championKey * SKINS_PER_CHAMPION] = name;
    }
  }
  return { champions, skinNames };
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
  chromas: readonly ChromaRecord[];
}

function readSkinCandidates(skins: unknown): SkinCandidate[] {
  const candidates: SkinCandidate[] = [];
  const chromas = chromaReader();
  for (const item of entriesOf(skins)) {
    const entry = asObject(item);
    // Recolors are chromas that the skins file also lists on their own; they are not skins.
    if (!entry || entry.skinClassification === RECOLOR) continue;
    const id = asInteger(entry.id);
    if (id === undefined) continue;
    candidates.push({
      entry,
      id,
      championKey: championKeyOfSkin(id),
      chromas: chromas.read(entry),
    });
  }
  chromas.sortAll();
  return candidates;
}

/** Skins dealt out by their champion name's place, each group sorted by shown name, then id. */
function joinedInOrder(skinsByPlace: readonly SkinRecord[][]): SkinRecord[] {
  const byShownName = (a: SkinRecord, b: SkinRecord) =>
    compareText(a.displayName, b.displayName) || a.id - b.id;
  const skins: SkinRecord[] = [];
  for (const group of skinsByPlace) for (const skin of sortShort(group, byShownName)) skins.push(skin);
  return skins;
}

// The loop below runs for every skin of the game on each catalog load, right after the files were
// parsed: it is written with plain loops and few short-lived arrays, because what it allocates
// while the parsed files are still alive is what makes the load's garbage collection expensive.

function skinLineIdsOf(lines: readonly unknown[]): number[] {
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
): (skinLines: unknown, isBase: boolean) => SkinLineLists {
  const listsOf = (ids: readonly number[], isBase: boolean): SkinLineLists => {
    const officialSkinlines = skinLineNamesOf(ids, names);
    return {
      officialSkinlines,
      themes: themesOf({ skinLineIds: ids, officialNames: officialSkinlines, isBase }, themesOfName),
    };
  };
  // By the one line's id (-1 for none); base and other skins apart, as only the latter get "Other".
  const known = [new Map<number, SkinLineLists>(), new Map<number, SkinLineLists>()] as const;
  return (skinLines, isBase) => {
    const lines = asArray(skinLines);
    if (lines.length > 1) return listsOf(skinLineIdsOf(lines), isBase);
    const id = lines.length === 1 ? asInteger(asObject(lines[0])?.id) : undefined;
    const byLine = known[isBase ? 1 : 0];
    const line = id ?? -1;
    let lists = byLine.get(line);
    if (lists === undefined) byLine.set(line, (lists = listsOf(id === undefined ? [] : [id], isBase)));
    return lists;
  };
}

const NO_NAMES: readonly string[] = [];

/** The common chroma names a skin wears, in order; its chromas are sorted by name already. */
function commonChromaNamesOf(
  chromas: readonly ChromaRecord[],
  common: ReadonlySet<string>,
): readonly string[] {
  let names: string[] | undefined;
  for (const { name } of chromas) {
    if (!common.has(name)) continue;
    if (names === undefined) names = [name];
    else if (!names.includes(name)) names.push(name);
  }
  return names ?? NO_NAMES;
}

/** Shapes the downloaded files of one language into the catalog the builder matches on. */
export function buildCatalog(sources: CatalogSources, { ddragonUrl }: CatalogBuildOptions): Catalog {
  const { champions: championEntries, skinNames } = readChampionData(sources.championData);
  const championIdByKey = new Map(championEntries.map((champion) => [champion.key, champion.id]));

  const laneTable = laneTableFrom(sources.statisticsText, championIdByKey);
  const champions: ChampionRecord[] = championEntries
    .map((champion) => ({ ...champion, lanes: laneTable.lanesByChampionId.get(champion.id) ?? [] }))
    .sort((a, b) => compareText(a.name, b.name) || compareText(a.id, b.id));
  const championById = new Map(champions.map((champion) => [champion.id, champion]));
  // Champions are sorted by name: their places in that order come straight from it.
  const places = placesOfSorted(champions.map((champion) => champion.name));
  const artByKey = new Map(
    champions.map((champion, index) => [
      champion.key,
      {
        champion,
        key: champion.key,
        place: places[index] as number,
        loadScreenUrl: remoteLoadScreenUrls(ddragonUrl, champion),
      },
    ]),
  );

  const skinLineNames = readSkinLineNames(sources.skinLines);
  const localizedCandidates = readSkinCandidates(sources.skins);
  const candidates =
    sources.defaultSkins === undefined
      ? localizedCandidates
      : groupChromasByDefaultName(
          localizedCandidates.map((candidate) => ({
            ...candidate,
            skinName: asText(candidate.entry.name)?.trim() ?? "",
          })),
          chromaShortNamesById(sources.defaultSkins),
          COMMON_CHROMA_MIN_CHAMPIONS,
        );
  const commonChromas = findCommonChromas(candidates);
  const skinLineListsOf = rememberingSkinLineLists(skinLineNames, rememberingThemesOfSkinLineName());

  // Skins by champion name first: dealt out by their champion's place, so that shown names are
  // compared only among the skins of one champion.
  const skinsByPlace: SkinRecord[][] = champions.map(() => []);
  const themeNames = new Set<string>();
  const commonChromaNames = new Set<string>();
  for (const { entry, id, championKey, chromas } of candidates) {
    const art = artByKey.get(championKey);
    if (!art) continue;
    const { champion } = art;
    const num = id - championKey * SKINS_PER_CHAMPION;
    const isBase = entry.isBase === true;
    const name = skinNames.get(championKey)?.[num] ?? asText(entry.name) ?? "";
    const { officialSkinlines, themes } = skinLineListsOf(entry.skinLines, isBase);
    const skinCommonChromas = commonChromaNamesOf(chromas, commonChromas);
    for (const theme of themes) themeNames.add(theme);
    for (const chroma of skinCommonChromas) commonChromaNames.add(chroma);

    const skin: SkinRecord = {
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
    };
    skinsByPlace[art.place]?.push(skin);
  }
  const skins = joinedInOrder(skinsByPlace);

  return {
    version: sources.version,
    language: sources.language,
    clientText: clientTextFor(sources.language, sources.collectionTexts),
    champions,
    skins,
    themes: sortedDistinct(themeNames),
    chromas: sortedDistinct(commonChromaNames),
    championById,
    skinById: skinIndex(skins),
    championIdsByLane: laneTable.championIdsByLane,
    lanesByChampionId: laneTable.lanesByChampionId,
  };
}
