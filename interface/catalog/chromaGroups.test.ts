import { describe, expect, it } from "vitest";
import { chromaShortNamesById, groupChromasByDefaultName, needsDefaultChromaNames } from "./chromaGroups";

const skinsFile = (...names: string[]) => ({
  "1001": { id: 1001, name: "Skin", chromas: names.map((name, index) => ({ id: 1002 + index, name })) },
});

describe("chroma names without short names", () => {
  it.each([
    ["names with a (…) short name", skinsFile("Annie (Ruby)", "Annie (Pearl)", "Annie Noir"), false],
    ["names without", skinsFile("福牛守护者 安妮 贺岁", "福牛守护者 安妮 如意", "安妮 (红宝石)"), true],
    ["half and half", skinsFile("Annie (Ruby)", "Annie Noir"), false],
    ["no chromas at all", skinsFile(), false],
    ["not a skins file", "oops", false],
  ])("%s: default names needed is %s", (_label, skins, needed) => {
    expect(needsDefaultChromaNames(skins)).toBe(needed);
  });

  it("reads the default short names by chroma id, skipping empty ones", () => {
    expect(chromaShortNamesById(skinsFile("Annie (Ruby)", "Annie ( )", "Annie Noir"))).toEqual(
      new Map([
        [1002, "Ruby"],
        [1004, "Annie Noir"],
      ]),
    );
  });

  // Five champions wear a "Ruby" chroma (each with a word of its own in this language), five an
  // "Ace" one (one shared word), four a "Pearl" one.
  const skins = [1, 2, 3, 4, 5].map((key) => ({
    championKey: key,
    skinName: `皮肤${key}`,
    chromas: [
      { id: key * 1000 + 1, name: `皮肤${key} 流火${key}` },
      { id: key * 1000 + 2, name: `皮肤${key} 暗夜王牌` },
      ...(key < 5 ? [{ id: key * 1000 + 3, name: `皮肤${key} 珍珠` }] : []),
    ],
  }));
  const defaults = new Map(
    skins.flatMap(({ championKey: key }) => [
      [key * 1000 + 1, "Ruby"],
      [key * 1000 + 2, "Ace"],
      [key * 1000 + 3, "Pearl"],
    ]),
  ) as Map<number, string>;

  it("groups by the default name and labels each group with its shared localized word, else the default name", () => {
    const grouped = groupChromasByDefaultName(skins, defaults, 5);
    expect(grouped[0]?.chromas).toEqual([
      { id: 1001, name: "Ruby" },
      { id: 1002, name: "暗夜王牌" },
      { id: 1003, name: "皮肤1 珍珠" },
    ]);
    expect(new Set(grouped.flatMap((skin) => skin.chromas.map((chroma) => chroma.name)))).toContain(
      "暗夜王牌",
    );
    expect(grouped.every((skin) => skin.chromas.filter((c) => c.name === "Ruby").length === 1)).toBe(true);
  });

  it("a chroma the default file does not know keeps its own name", () => {
    const grouped = groupChromasByDefaultName(skins, new Map([[1001, "Ruby"]]), 5);
    expect(grouped[0]?.chromas.map((chroma) => chroma.name)).toEqual([
      "皮肤1 暗夜王牌",
      "皮肤1 流火1",
      "皮肤1 珍珠",
    ]);
  });
});
