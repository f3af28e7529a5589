import { de_DE } from "./dictionaries/de_DE";
import { en_US } from "./dictionaries/en_US";
import { es_ES } from "./dictionaries/es_ES";
import { es_MX } from "./dictionaries/es_MX";
import { fr_FR } from "./dictionaries/fr_FR";
import { it_IT } from "./dictionaries/it_IT";
import { ja_JP } from "./dictionaries/ja_JP";
import { ko_KR } from "./dictionaries/ko_KR";
import { pt_BR } from "./dictionaries/pt_BR";
import { zh_CN } from "./dictionaries/zh_CN";
import type { Dictionary, LabelKey, PartialDictionary, Section, Translation } from "./dictionaryTypes";
import { isLanguage, type Language } from "./languages";

export type { Dictionary, LabelKey, PartialDictionary, Section, Translation } from "./dictionaryTypes";
export { ENGLISH_ONLY } from "./dictionaryTypes";

/** The complete English dictionary, the base of every other language. */
export const ENGLISH: Dictionary = en_US;

/** The translations we ship, by language. English is the base and has no entry here. */
export const TRANSLATIONS: { readonly [L in Exclude<Language, "en_US">]: Translation } = {
  es_MX,
  es_ES,
  pt_BR,
  fr_FR,
  de_DE,
  it_IT,
  ja_JP,
  ko_KR,
  zh_CN,
};

const merged = new Map<Language, Dictionary>();

/**
 * The language's translation laid over English, so that every label the translation does not
 * supply (the English-only ones) reads in English.
 */
function overEnglish(translation: Translation): Dictionary {
  return Object.freeze({
    tabs: Object.freeze({ ...ENGLISH.tabs, ...translation.tabs }),
    common: Object.freeze({ ...ENGLISH.common, ...translation.common }),
    filters: Object.freeze({ ...ENGLISH.filters, ...translation.filters }),
    placeholders: Object.freeze({ ...ENGLISH.placeholders, ...translation.placeholders }),
    builder: Object.freeze({ ...ENGLISH.builder, ...translation.builder }),
    settings: Object.freeze({ ...ENGLISH.settings, ...translation.settings }),
    access: Object.freeze({ ...ENGLISH.access, ...translation.access }),
  });
}

/**
 * The dictionary of a language; English for a value that is not one of our languages.
 * Built once per language and shared, so callers may compare dictionaries by identity.
 */
export function dictionaryFor(language: string): Dictionary {
  if (!isLanguage(language) || language === "en_US") return ENGLISH;
  const cached = merged.get(language);
  if (cached) return cached;
  const dictionary = overEnglish(TRANSLATIONS[language]);
  merged.set(language, dictionary);
  return dictionary;
}

/**
 * One label from a dictionary (or any part of one). A label the dictionary lacks, or holds as
 * empty text, reads in English.
 */
export function label<S extends Section>(
  dictionary: PartialDictionary,
  section: S,
  key: LabelKey<S>,
): string {
  const sections: { readonly [T in Section]?: Readonly<Record<string, string | undefined>> } = dictionary;
  const labels = sections[section];
  const english: Readonly<Record<string, string>> = ENGLISH[section];
  const text = labels?.[key];
  return typeof text === "string" && text !== "" ? text : (english[key] ?? "");
}
