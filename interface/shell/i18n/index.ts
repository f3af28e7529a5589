export {
  DEFAULT_LANGUAGE,
  LANGUAGES,
  firstLanguage,
  isLanguage,
  languageTag,
  systemLanguages,
  type Language,
} from "./languages";
export {
  ENGLISH,
  ENGLISH_ONLY,
  TRANSLATIONS,
  dictionaryFor,
  label,
  type Dictionary,
  type LabelKey,
  type PartialDictionary,
  type Section,
  type Translation,
} from "./dictionary";
