import type { ChromaRecord } from "./catalogTypes";
import { placesInOrder, sortShort } from "./compareText";
import { asArray, asInteger, asObject, asText } from "./jsonShape";

/** A chroma name shared by at least this many champions is offered as a filter of its own. */
export const COMMON_CHROMA_MIN_CHAMPIONS = 5;

/** "Ahri (Ruby)" → "Ruby"; a name without a trailing "(…)" is its own short name. */
export function chromaShortName(name: string): string {
  // Written out rather than as a regular expression: it runs for every chroma of the game.
  const end = name.trimEnd();
  if (end.endsWith(")")) {
    const open = end.lastIndexOf("(", end.length - 2);
    const inner = open < 0 ? undefined : end.slice(open + 1, -1);
    if (inner !== undefined && !inner.includes(")")) return inner.trim();
  }
  return name.trim();
}

/** The chromas listed under one skins-file entry, by short name, without unusable ones, unsorted. */
export function readChromas(skinEntry: unknown): ChromaRecord[] {
  const chromas: ChromaRecord[] = [];
  for (const item of asArray(asObject(skinEntry)?.chromas)) {
    const chroma = asObject(item);
    const id = asInteger(chroma?.id);
    const name = chromaShortName(asText(chroma?.name) ?? "");
    if (id !== undefined && name !== "") chromas.push({ id, name });
  }
  return chromas;
}

/**
 * Sorts each list by name (locale-aware), then id. The same few hundred names recur across the
 * thousands of skins, so they are put in order once, all together.
 */
export function sortChromaLists(lists: readonly ChromaRecord[][]): void {
  const names = new Set<string>();
  for (const list of lists) for (const { name } of list) names.add(name);
  const places = placesInOrder(names);
  const placeOf = (chroma: ChromaRecord) => places.get(chroma.name) as number;
  const compare = (a: ChromaRecord, b: ChromaRecord) => placeOf(a) - placeOf(b) || a.id - b.id;
  for (const list of lists) sortShort(list, compare);
}

/**
 * The chroma names worn by skins of enough different champions to be worth matching on.
 * `skins` pairs each skin's champion key with its chromas; base skins count like any other.
 */
export function findCommonChromas(
  skins: Iterable<{ championKey: number; chromas: readonly ChromaRecord[] }>,
): Set<string> {
  const championsByName = new Map<string, Set<number>>();
  for (const { championKey, chromas } of skins) {
    for (const { name } of chromas) {
      let champions = championsByName.get(name);
      if (!champions) championsByName.set(name, (champions = new Set()));
      champions.add(championKey);
    }
  }
  const common = new Set<string>();
  for (const [name, champions] of championsByName) {
    if (champions.size >= COMMON_CHROMA_MIN_CHAMPIONS) common.add(name);
  }
  return common;
}
