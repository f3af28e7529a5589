import { describe, expect, it } from "vitest";
import { LANGUAGES, firstLanguage, isLanguage, languageTag, systemLanguages } from "./languages";

describe("firstLanguage", () => {
  it.each<[readonly string[], string]>([
    [["en-GB", "de-AT"], "de_DE"],
    [["es"], "es_MX"],
    [["es-ES"], "es_ES"],
    [["ES_es"], "es_ES"],
    [["es-AR"], "es_MX"],
    [["es-419"], "es_MX"],
    [["zh-Hant-TW"], "zh_CN"],
    [["zh-TW"], "zh_CN"],
    [["EN-us"], "en_US"],
    [["en-US", "de-DE"], "en_US"],
    [[], "en_US"],
    [["en"], "en_US"],
    [["en-GB", "en-AU"], "en_US"],
    [["fr-CA"], "fr_FR"],
    [["  de-DE "], "de_DE"],
    [["pt-PT"], "pt_BR"],
    [["nl-NL", "pt"], "pt_BR"],
    [["it_IT"], "it_IT"],
    [["ja"], "ja_JP"],
    [["", "  ", "ko"], "ko_KR"],
    [["frr", "esx", "dex"], "en_US"],
    [["toString", "constructor"], "en_US"],
  ])("%j gives %s", (preferred, expected) => {
    expect(firstLanguage(preferred)).toBe(expected);
  });
});

describe("isLanguage", () => {
  it("accepts exactly the ten values", () => {
    for (const { value } of LANGUAGES) expect(isLanguage(value)).toBe(true);
    for (const value of ["en-US", "EN_US", "es", "", " en_US", null, undefined, 3]) {
      expect(isLanguage(value)).toBe(false);
    }
  });
});

describe("languageTag", () => {
  it("turns a language into a document language tag", () => {
    expect(languageTag("en_US")).toBe("en-US");
    expect(languageTag("zh_CN")).toBe("zh-CN");
  });
});

describe("systemLanguages", () => {
  it("prefers the list, else the single language, else nothing", () => {
    expect(systemLanguages({ languages: ["de-AT", "en"], language: "de-AT" })).toEqual(["de-AT", "en"]);
    expect(systemLanguages({ languages: [], language: "fr-CA" })).toEqual(["fr-CA"]);
    expect(systemLanguages({ languages: [], language: "" })).toEqual([]);
  });
});
