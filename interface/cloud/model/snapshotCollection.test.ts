import { describe, expect, it } from "vitest";
import type { CollectionSnapshot } from "../../shell/hostRecords";
import { summonerOf } from "../../shell/testing/fixtures";
import { collectionFromSnapshot, collectionSummary } from "./snapshotCollection";

function snapshot(fields: Partial<CollectionSnapshot>): CollectionSnapshot {
  return {
    summoner: summonerOf("p-1", { display_name: "Kestrel Vale#EUW" }),
    owned_skin_ids: [],
    owned_chroma_ids_by_skin_id: {},
    champion_mastery_levels: {},
    ...fields,
  };
}

const manySkins = Array.from({ length: 1234 }, (_, index) => 1000 + index);
const manyChromas = Object.fromEntries(Array.from({ length: 1500 }, (_, index) => [String(index), [index]]));
const manyMastery = Object.fromEntries(Array.from({ length: 1200 }, (_, index) => [String(index), 5]));
const english = new Intl.NumberFormat("en-US");
const german = new Intl.NumberFormat("de-DE");

describe("the summary of a collection read", () => {
  it.each([
    [
      "without chromas it ends after the name",
      snapshot({ owned_skin_ids: [1, 2, 3], champion_mastery_levels: { "1": 7, "2": 3 } }),
      english,
      "Updated 3 skins and 2 mastery records for Kestrel Vale#EUW",
    ],
    [
      "with chromas it names the skins that have some",
      snapshot({ owned_skin_ids: [1, 2], owned_chroma_ids_by_skin_id: { "1": [11, 12], "2": [21] } }),
      english,
      "Updated 2 skins and 0 mastery records for Kestrel Vale#EUW, with chromas on 2 skins",
    ],
    [
      "skin counts are grouped, the mastery count is not",
      snapshot({
        owned_skin_ids: manySkins,
        owned_chroma_ids_by_skin_id: manyChromas,
        champion_mastery_levels: manyMastery,
      }),
      english,
      "Updated 1,234 skins and 1200 mastery records for Kestrel Vale#EUW, with chromas on 1,500 skins",
    ],
    [
      "grouping follows the language",
      snapshot({ owned_skin_ids: manySkins }),
      german,
      "Updated 1.234 skins and 0 mastery records for Kestrel Vale#EUW",
    ],
  ])("%s", (_, read, format, expected) => {
    expect(collectionSummary(read, (count) => format.format(count))).toBe(expected);
  });
});

describe("the collection kept from a read", () => {
  it("takes the summoner's fields and the read time", () => {
    const read = snapshot({
      summoner: summonerOf("P-1", {
        summoner_id: 42,
        game_name: null,
        tag_line: null,
        profile_icon_id: null,
      }),
      owned_skin_ids: [1001],
      owned_chroma_ids_by_skin_id: { "1001": [1010] },
      champion_mastery_levels: { "1": 4 },
    });
    expect(collectionFromSnapshot(read, new Date(Date.UTC(2026, 11, 16, 15, 0, 0, 5)))).toEqual({
      summonerId: 42,
      puuid: "P-1",
      gameName: null,
      tagLine: null,
      profileIconId: null,
      displayName: "Ahri Main#EUW",
      updatedAt: "2026-12-16T15:00:00.005Z",
      ownedSkinIds: [1001],
      ownedChromaIdsBySkinId: { "1001": [1010] },
      championMasteryLevels: { "1": 4 },
    });
  });
});
