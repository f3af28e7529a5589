import { describe, expect, it } from "vitest";
import { ENGLISH, ENGLISH_ONLY, TRANSLATIONS, dictionaryFor, label, type Section } from "./dictionary";
import { LANGUAGES } from "./languages";

const SECTIONS = Object.keys(ENGLISH) as Section[];
const TRANSLATED = LANGUAGES.map((language) => language.value).filter((value) => value !== "en_US");

function englishOnly(section: Section): readonly string[] {
  const keys: { readonly [S in Section]?: readonly string[] } = ENGLISH_ONLY;
  return keys[section] ?? [];
}

function texts(from: object | undefined): Readonly<Record<string, unknown>> {
  return (from ?? {}) as Readonly<Record<string, unknown>>;
}

describe("dictionaryFor", () => {
  it("gives English for a value that is not one of the languages", () => {
    for (const value of ["en_US", "en-US", "xx_XX", "", "ja-JP"]) expect(dictionaryFor(value)).toBe(ENGLISH);
  });

  it("builds each language's dictionary once", () => {
    expect(dictionaryFor("ja_JP")).toBe(dictionaryFor("ja_JP"));
    expect(dictionaryFor("ja_JP")).not.toBe(dictionaryFor("ko_KR"));
  });

  it.each([
    ["es_MX", "Crear", "Amigos", "Guardados", "Datos", "Acerca de", "Configuración", "Solo Dravolin"],
    ["es_ES", "Crear", "Amigos", "Guardados", "Datos", "Acerca de", "Ajustes", "Solo Dravolin"],
    ["pt_BR", "Montar", "Amigos", "Salvos", "Dados", "Sobre", "Configurações", "Apenas Dravolin"],
    ["fr_FR", "Créer", "Amis", "Sauvegardes", "Données", "À propos", "Paramètres", "Dravolin seulement"],
    ["de_DE", "Bauen", "Freunde", "Gespeichert", "Daten", "Info", "Einstellungen", "Nur Dravolin"],
    ["it_IT", "Crea", "Amici", "Salvati", "Dati", "Info", "Impostazioni", "Solo Dravolin"],
    ["ja_JP", "ビルド", "フレンド", "保存済み", "データ", "概要", "設定", "Dravolinのみ"],
    ["ko_KR", "빌드", "친구", "저장됨", "데이터", "정보", "설정", "Dravolin만"],
    ["zh_CN", "构筑", "好友", "已保存", "数据", "关于", "设置", "仅 Dravolin"],
  ])(
    "%s labels the tabs and the Dravolin-only filter",
    (language, builder, access, saved, data, about, settings, only) => {
      const dictionary = dictionaryFor(language);
      expect(dictionary.tabs).toEqual({ builder, access, saved, data, about, settings });
      expect(label(dictionary, "filters", "dravolinisticOnly")).toBe(only);
    },
  );

  it("keeps the English-only labels in English and the rest in the language", () => {
    const japanese = dictionaryFor("ja_JP");
    expect(label(japanese, "settings", "showMastery")).toBe("Show Mastery");
    expect(label(japanese, "settings", "theme")).toBe("テーマ");

    for (const language of TRANSLATED) {
      const dictionary = dictionaryFor(language);
      for (const section of SECTIONS) {
        const merged = texts(dictionary[section]);
        const translated = texts(TRANSLATIONS[language][section]);
        for (const key of Object.keys(ENGLISH[section])) {
          const expected = englishOnly(section).includes(key)
            ? texts(ENGLISH[section])[key]
            : translated[key];
          expect(merged[key], `${language} ${section}.${key}`).toBe(expected);
        }
      }
    }
  });
});

describe("translations", () => {
  it("supply every label except the English-only ones, none empty", () => {
    for (const language of TRANSLATED) {
      for (const section of SECTIONS) {
        const translated = texts(TRANSLATIONS[language][section]);
        const expectedKeys = Object.keys(ENGLISH[section]).filter(
          (key) => !englishOnly(section).includes(key),
        );
        expect(Object.keys(translated).sort(), `${language} ${section}`).toEqual(expectedKeys.sort());
        for (const key of expectedKeys) {
          const text = translated[key];
          expect(typeof text === "string" && text.trim() !== "", `${language} ${section}.${key}`).toBe(true);
        }
      }
    }
  });

  it("keep the product name wherever the English label names it", () => {
    for (const section of SECTIONS) {
      const english = texts(ENGLISH[section]);
      for (const key of Object.keys(english)) {
        if (!String(english[key]).includes("Dravolin") || englishOnly(section).includes(key)) continue;
        for (const language of TRANSLATED) {
          expect(
            String(texts(dictionaryFor(language)[section])[key]),
            `${language} ${section}.${key}`,
          ).toContain("Dravolin");
        }
      }
    }
  });
});

describe("label", () => {
  it("reads the dictionary's label, and English where it has none", () => {
    expect(label({ tabs: { builder: "Bauen" } }, "tabs", "builder")).toBe("Bauen");
    expect(label({ tabs: { builder: "Bauen" } }, "tabs", "about")).toBe("About");
    expect(label({}, "settings", "theme")).toBe("Theme");
    expect(label({ filters: { lore: "" } }, "filters", "lore")).toBe("Lore");
    expect(label(TRANSLATIONS.de_DE, "filters", "laneFit")).toBe("Lane Fit");
  });
});
