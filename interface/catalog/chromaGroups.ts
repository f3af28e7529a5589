import type { ChromaRecord } from "./catalogTypes";
import { type ChampionChromas, chromaShortName } from "./chromas";
import { compareText } from "./compareText";
import { asArray, asInteger, asObject, asText, entriesOf } from "./jsonShape";

/*
 * Common chromas are found by the short name in a chroma's "(…)". Some languages (Chinese, for
 * one) name chromas without parentheses, and with a word of their own for each skin, so no two
 * champions would ever share a name. There the default-language file, which does carry the
 * short names, groups the chromas through their ids, and each group keeps a localized label
 * where the language gives all of its chromas one.
 */

/** A skin's champion, localized name and chromas, as the grouping needs them. */
export interface ChromaSkin extends ChampionChromas {
  readonly skinName: string;
}

function chromaNames(skins: unknown): Array<{ id: number | undefined; name: string }> {
  const names: Array<{ id: number | undefined; name: string }> = [];
  for (const item of entriesOf(skins)) {
    for (const chroma of asArray(asObject(item)?.chromas)) {
      const name = asText(asObject(chroma)?.name);
      if (name) names.push({ id: asInteger(asObject(chroma)?.id), name });
    }
  }
  return names;
}

/** True when most chroma names of a skins file carry no "(…)" short name. */
export function needsDefaultChromaNames(skins: unknown): boolean {
  const names = chromaNames(skins);
  const carrying = names.filter(({ name }) => chromaShortName(name) !== name.trim()).length;
  return names.length > 0 && carrying * 2 < names.length;
}

/** The short name of every chroma of a (default-language) skins file, by chroma id. */
export function chromaShortNamesById(skins: unknown): Map<number, string> {
  const shortNames = new Map<number, string>();
  for (const { id, name } of chromaNames(skins)) {
    const shortName = chromaShortName(name);
    if (id !== undefined && shortName !== "") shortNames.set(id, shortName);
  }
  return shortNames;
}

/** What a chroma's name adds to its skin's name ("福牛守护者 安妮 贺岁" → "贺岁"), if anything. */
function ownWord(skinName: string, chromaName: string): string | undefined {
  if (skinName === "" || !chromaName.startsWith(skinName)) return undefined;
  const word = chromaName.slice(skinName.length).trim();
  return word === "" ? undefined : word;
}

/**
 * Renames the chromas that belong to a group shared by enough champions: the group is the
 * default-language short name, its label the one localized word all its chromas share, or the
 * default-language name when they do not share one. Other chromas keep their own names.
 */
export function groupChromasByDefaultName<S extends ChromaSkin>(
  skins: readonly S[],
  defaultShortNames: ReadonlyMap<number, string>,
  minChampions: number,
): S[] {
  const groupOf = (chroma: ChromaRecord) => defaultShortNames.get(chroma.id) ?? chroma.name;

  const championsByGroup = new Map<string, Set<number>>();
  const wordsByGroup = new Map<string, Set<string | undefined>>();
  for (const skin of skins) {
    for (const chroma of skin.chromas) {
      const group = groupOf(chroma);
      if (!championsByGroup.has(group)) {
        championsByGroup.set(group, new Set());
        wordsByGroup.set(group, new Set());
      }
      championsByGroup.get(group)?.add(skin.championKey);
      wordsByGroup.get(group)?.add(ownWord(skin.skinName, chroma.name));
    }
  }

  const labels = new Map<string, string>();
  for (const [group, champions] of championsByGroup) {
    if (champions.size < minChampions) continue;
    const words = [...(wordsByGroup.get(group) ?? [])];
    const [only] = words;
    labels.set(group, words.length === 1 && only !== undefined ? only : group);
  }

  return skins.map((skin) => ({
    ...skin,
    chromas: skin.chromas
      .map((chroma) => ({ ...chroma, name: labels.get(groupOf(chroma)) ?? chroma.name }))
      .sort((a, b) => compareText(a.name, b.name) || a.id - b.id),
  }));
}
