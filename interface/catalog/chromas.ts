import type { ChromaRecord } from "./catalogTypes";
import { placesInOrder, sortShort } from "./compareText";
import { asArray, asInteger, asObject } from "./jsonShape";

/** A chroma name shared by at least this many champions is offered as a filter of its own. */
export const COMMON_CHROMA_MIN_CHAMPIONS = 5;

const CLOSING_PARENTHESIS = 41;

/** True when the character at `index` is one that `trim` removes; false past either end. */
function isSpaceAt(text: string, index: number): boolean {
  const code = text.charCodeAt(index);
  return code >= 128 ? text.charAt(index).trim() === "" : code === 32 || (code >= 9 && code <= 13);
}

/** `text.trim()`, without making a new text for the usual one that has nothing to trim. */
function trimmed(text: string): string {
  return isSpaceAt(text, 0) || isSpaceAt(text, text.length - 1) ? text.trim() : text;
}

/** "Ahri (Ruby)" → "Ruby"; a name without a trailing "(…)" is its own short name. */
export function chromaShortName(name: string): string {
  // Written with character positions rather than trims and a regular expression: it runs for
  // every chroma of the game, and hardly any name has spaces to trim.
  const end = isSpaceAt(name, name.length - 1) ? name.trimEnd() : name;
  const last = end.length - 1;
  if (end.charCodeAt(last) === CLOSING_PARENTHESIS) {
    const open = end.lastIndexOf("(", last - 1);
    if (open >= 0 && end.indexOf(")", open + 1) === last) return trimmed(end.slice(open + 1, last));
  }
  return trimmed(name);
}

const NO_CHROMAS: readonly ChromaRecord[] = [];

/** Reads the chromas of a catalog's skins one skins-file entry at a time, then sorts them all. */
export interface ChromaReader {
  /**
   * The chromas listed under one entry, by short name, without unusable ones, unsorted; one
   * shared empty list for an entry without any.
   */
  read(skinEntry: unknown): readonly ChromaRecord[];
  /** Sorts every list read so far by name (locale-aware), then id. */
  sortAll(): void;
}

export function chromaReader(): ChromaReader {
  // Each distinct short name is kept as one text that all chromas of that name share, so the many
  // lookups by name that follow find it without comparing characters.
  const names = new Map<string, string>();
  const lists: ChromaRecord[][] = [];
  return {
    read(skinEntry) {
      const items = asArray(asObject(skinEntry)?.chromas);
      if (items.length === 0) return NO_CHROMAS;
      const chromas: ChromaRecord[] = [];
      for (const item of items) {
        const chroma = asObject(item);
        const id = asInteger(chroma?.id);
        const text = chroma?.name;
        const short = typeof text === "string" ? chromaShortName(text) : "";
        if (id === undefined || short === "") continue;
        let name = names.get(short);
        if (name === undefined) names.set(short, (name = short));
        chromas.push({ id, name });
      }
      if (chromas.length === 0) return NO_CHROMAS;
      lists.push(chromas);
      return chromas;
    },
    sortAll() {
      // The same few hundred names recur across the thousands of skins: they are put in order
      // once, all together.
      const places = placesInOrder(names.keys());
      const placeOf = (chroma: ChromaRecord) => places.get(chroma.name) as number;
      const compare = (a: ChromaRecord, b: ChromaRecord) => placeOf(a) - placeOf(b) || a.id - b.id;
      for (const list of lists) sortShort(list, compare);
    },
  };
}

/** A skin's champion and chromas, as the common-chroma count needs them. */
export interface ChampionChromas {
  readonly championKey: number;
  readonly chromas: readonly ChromaRecord[];
}

/** What the count below knows of one chroma name. */
interface NameCount {
  /** The champion whose skins were counted last. */
  champion: number;
  champions: number;
}

/**
 * The chroma names worn by skins of enough different champions to be worth matching on.
 * Base skins count like any other.
 */
export function findCommonChromas(skins: readonly ChampionChromas[]): Set<string> {
  // Counted champion by champion (the skins file lists them so already), so that a name's count
  // grows whenever a champion wears it other than the last one counted: no set of champions per
  // name is needed.
  const inOrder = isByChampion(skins) ? skins : [...skins].sort((a, b) => a.championKey - b.championKey);
  const counts = new Map<string, NameCount>();
  for (const { championKey, chromas } of inOrder) {
    for (const { name } of chromas) {
      const count = counts.get(name);
      if (count === undefined) counts.set(name, { champion: championKey, champions: 1 });
      else if (count.champion !== championKey) {
        count.champion = championKey;
        count.champions += 1;
      }
    }
  }
  const common = new Set<string>();
  for (const [name, { champions }] of counts) {
    if (champions >= COMMON_CHROMA_MIN_CHAMPIONS) common.add(name);
  }
  return common;
}

function isByChampion(skins: readonly ChampionChromas[]): boolean {
  for (let index = 1; index < skins.length; index += 1) {
    if ((skins[index - 1] as ChampionChromas).championKey > (skins[index] as ChampionChromas).championKey)
      return false;
  }
  return true;
}
