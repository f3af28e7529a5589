import type { ClientText } from "./catalogTypes";
import { asObject, asText } from "./jsonShape";

type FixedWords = Pick<ClientText, "champion" | "chroma">;

const FIXED_WORDS: Readonly<Record<string, FixedWords>> = {
  en_US: { champion: "Champion", chroma: "Chroma" },
  es_MX: { champion: "Campeón", chroma: "Chroma" },
  es_ES: { champion: "Campeón", chroma: "Croma" },
  pt_BR: { champion: "Campeão", chroma: "Croma" },
  fr_FR: { champion: "Champion", chroma: "Chroma" },
  de_DE: { champion: "Champion", chroma: "Chroma" },
  it_IT: { champion: "Campione", chroma: "Chroma" },
  ja_JP: { champion: "チャンピオン", chroma: "クロマ" },
  ko_KR: { champion: "챔피언", chroma: "크로마" },
  zh_CN: { champion: "英雄", chroma: "炫彩" },
};

/** Client words read from the collection texts, with the word used when a text is missing. */
const FROM_TEXTS = [
  { word: "mastery", key: "control_pane_sorting_mastery_descending", fallback: "Mastery" },
  { word: "search", key: "collections_champion_grid_search_placeholder", fallback: "Search" },
  { word: "skins", key: "collections_sub_nav_skins_viewer", fallback: "Skins" },
] as const;

// The client's sort labels carry arrow glyphs ("Mastery ▼") that make no sense as a field label.
function cleaned(text: string): string {
  return text.replace(/[▲▼]/g, "").trim();
}

function fixedWords(language: string): FixedWords {
  const code = language.trim().replaceAll("-", "_");
  return (
    (Object.hasOwn(FIXED_WORDS, code) ? FIXED_WORDS[code] : undefined) ?? (FIXED_WORDS.en_US as FixedWords)
  );
}

/** The client words for a language, from the client's collection texts (any JSON; may be empty). */
export function clientTextFor(language: string, collectionTexts: unknown): ClientText {
  const texts = asObject(collectionTexts) ?? {};
  const words = { ...fixedWords(language) } as ClientText;
  for (const { word, key, fallback } of FROM_TEXTS) {
    const text = Object.hasOwn(texts, key) ? asText(texts[key]) : undefined;
    const value = text === undefined ? "" : cleaned(text);
    words[word] = value === "" ? fallback : value;
  }
  return words;
}
