/** The interface languages, in the order the language menu lists them. */
export const LANGUAGES = [
  { value: "en_US", label: "English (United States)" },
  { value: "es_MX", label: "Español (Latinoamérica)" },
  { value: "es_ES", label: "Español (España)" },
  { value: "pt_BR", label: "Português (Brasil)" },
  { value: "fr_FR", label: "Français" },
  { value: "de_DE", label: "Deutsch" },
  { value: "it_IT", label: "Italiano" },
  { value: "ja_JP", label: "日本語" },
  { value: "ko_KR", label: "한국어" },
  { value: "zh_CN", label: "简体中文" },
] as const;

/** One interface language; it is also the language the skin catalog is loaded in. */
export type Language = (typeof LANGUAGES)[number]["value"];

/** The language used when nothing better is known. */
export const DEFAULT_LANGUAGE: Language = "en_US";

const VALUES: readonly string[] = LANGUAGES.map((language) => language.value);

/** Lower-cased value → value, for matching system language tags regardless of case. */
const BY_LOWER_CASE = new Map<string, Language>(
  LANGUAGES.map((language) => [language.value.toLowerCase(), language.value]),
);

/** Bare language codes that stand for one of our languages whatever the region. */
const BY_LANGUAGE_CODE: Readonly<Record<string, Language>> = {
  pt: "pt_BR",
  fr: "fr_FR",
  de: "de_DE",
  it: "it_IT",
  ja: "ja_JP",
  ko: "ko_KR",
  zh: "zh_CN",
};

export function isLanguage(value: unknown): value is Language {
  return typeof value === "string" && VALUES.includes(value);
}

/** The language one system language tag (e.g. "de-AT") stands for, or undefined. */
function languageOf(tag: string): Language | undefined {
  const normalised = tag.trim().replace("-", "_");
  const exact = BY_LOWER_CASE.get(normalised.toLowerCase());
  if (exact) return exact;

  const separator = normalised.indexOf("_");
  const code = (separator < 0 ? normalised : normalised.slice(0, separator)).toLowerCase();
  const region = separator < 0 ? "" : normalised.slice(separator + 1).toLowerCase();
  if (code === "es") return region === "es" ? "es_ES" : "es_MX";
  return Object.hasOwn(BY_LANGUAGE_CODE, code) ? BY_LANGUAGE_CODE[code] : undefined;
}

/**
 * The language to start with when the user has not chosen one: the first of the system's
 * preferred languages (in order) that we speak, else English. English variants other than
 * en-US do not count as a match, so "en-GB, de-AT" gives German.
 */
export function firstLanguage(preferred: readonly string[]): Language {
  for (const tag of preferred) {
    const language = languageOf(tag);
    if (language) return language;
  }
  return DEFAULT_LANGUAGE;
}

/** The document language tag for a language ("ja_JP" → "ja-JP"). */
export function languageTag(language: Language): string {
  return language.replaceAll("_", "-");
}

/** The system's preferred languages as the web view reports them, most preferred first. */
export function systemLanguages(
  source: Pick<Navigator, "languages" | "language"> | undefined = typeof navigator === "undefined"
    ? undefined
    : navigator,
): readonly string[] {
  if (!source) return [];
  if (source.languages && source.languages.length > 0) return source.languages;
  return source.language ? [source.language] : [];
}
