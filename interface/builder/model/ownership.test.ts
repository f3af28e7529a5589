import { describe, expect, it } from "vitest";
import {
  firstOwnedChroma,
  masteryLevel,
  masteryPasses,
  ownsChroma,
  ownsSelection,
  ownsSkin,
} from "./ownership";
import { ALL_PLAYER, buildPlayers, collectionPlayersByName } from "./players";
import { player, skin } from "./testing/fixtureCatalog";

// K/DA ALL OUT Ahri (103028) has the common chroma Ruby (103034) and Rose Quartz (103035, not common).
const KDA_AHRI = skin(103028);
const owner = player({
  ownedSkinIds: new Set([103028, 103001]),
  ownedChromaIdsBySkinId: { "103028": [103034, 103035] },
  championMasteryLevels: { "103": 7 },
});
const noChromaMap = player({ ownedSkinIds: new Set([103028]), ownedChromaIdsBySkinId: null });
const noMastery = player({ ownedSkinIds: new Set([103028]), championMasteryLevels: {} });

describe("players", () => {
  it("self only with a collection, then friends, then All Skins; missing maps read as empty", () => {
    const players = buildPlayers({ displayName: "Me", ownedSkinIds: [1] }, [
      { id: "f1", displayName: "Zed Fan", ownedSkinIds: [], championMasteryLevels: { "1": 3 } },
      { id: "f2", displayName: "ahri fan", ownedSkinIds: [] },
    ]);
    expect(players.map((p) => [p.id, p.kind, p.displayName])).toEqual([
      ["self", "self", "Me"],
      ["f1", "shared", "Zed Fan"],
      ["f2", "shared", "ahri fan"],
      ["all", "all", "All Skins"],
    ]);
    expect(players[0]).toMatchObject({ ownedChromaIdsBySkinId: {}, championMasteryLevels: {} });
    expect(collectionPlayersByName(players).map((p) => p.displayName)).toEqual(["ahri fan", "Me", "Zed Fan"]);
    expect(buildPlayers(null, []).map((p) => p.id)).toEqual(["all"]);
  });
});

describe("per-player rules", () => {
  it.each([
    ["owner owns the skin", ownsSkin(owner, KDA_AHRI), true],
    ["owner does not own another skin", ownsSkin(owner, skin(222004)), false],
    ["the all player owns every skin", ownsSkin(ALL_PLAYER, skin(222004)), true],
    ["no chroma name asks nothing", ownsChroma(noChromaMap, KDA_AHRI, null), true],
    ["owned common chroma", ownsChroma(owner, KDA_AHRI, "Ruby"), true],
    ["a chroma that is not common on the skin", ownsChroma(owner, KDA_AHRI, "Rose Quartz"), false],
    ["the all player owns any common chroma", ownsChroma(ALL_PLAYER, KDA_AHRI, "Ruby"), true],
    ["no chroma map owns nothing", ownsChroma(noChromaMap, KDA_AHRI, "Ruby"), false],
    ["chromas of another skin do not count", ownsChroma(owner, skin(1031), "Ruby"), false],
    ["selection without wanted chromas", ownsSelection(noChromaMap, KDA_AHRI, []), true],
    [
      "selection with an owned chroma among the wanted",
      ownsSelection(owner, KDA_AHRI, ["Catseye", "Ruby"]),
      true,
    ],
    ["selection without an owned wanted chroma", ownsSelection(noChromaMap, KDA_AHRI, ["Ruby"]), false],
  ])("%s", (_name, actual, expected) => {
    expect(actual).toBe(expected);
  });

  it("the first owned chroma follows the wanted order", () => {
    expect(firstOwnedChroma(owner, KDA_AHRI, ["Rose Quartz", "Ruby"])).toBe("Ruby");
    expect(firstOwnedChroma(owner, KDA_AHRI, ["Catseye"])).toBeNull();
  });

  it.each([
    ["level stored for the champion", owner, skin(103001), 7],
    ["no record for the champion is 0", owner, skin(222004), 0],
    ["no mastery data", noMastery, skin(103001), null],
    ["the all player", ALL_PLAYER, skin(103001), null],
  ])("mastery level: %s", (_name, who, which, level) => {
    expect(masteryLevel(who, which)).toBe(level);
  });

  it.each([
    [owner, "7", true],
    [owner, "8plus", false],
    [owner, "", true],
    [noMastery, "8plus", true],
    [ALL_PLAYER, "8plus", true],
  ])("mastery passes (%#)", (who, filter, passes) => {
    expect(masteryPasses(who, skin(103001), filter)).toBe(passes);
  });

  it("exact 0 matches champions without a mastery record", () => {
    expect(masteryPasses(owner, skin(222004), "0")).toBe(true);
    expect(masteryPasses(owner, skin(103001), "0")).toBe(false);
  });
});
