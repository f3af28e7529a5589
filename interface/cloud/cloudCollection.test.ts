import { describe, expect, it } from "vitest";
import { summonerOf } from "../shell/testing/fixtures";
import { collectionFromCloud, ownedBy } from "./model/cloudCollection";
import { sharedCollectionsFrom } from "./model/sharedCollections";

const now = new Date("2026-06-01T08:00:00.000Z");
const summoner = summonerOf("abc-puuid", {
  summoner_id: 77,
  display_name: "Client Name#EUW",
  game_name: "Client",
  tag_line: "EUW",
  profile_icon_id: 5,
});

describe("the account's own cloud collection", () => {
  it("is taken only from a document the cloud user owns", () => {
    expect(ownedBy({ ownerUid: "me" }, "me")).toBe(true);
    expect(ownedBy({ ownerUid: "earlier-session" }, "me")).toBe(false);
    expect(ownedBy({}, "me")).toBe(false);
    expect(ownedBy(null, "me")).toBe(false);
  });

  it("takes the ids from the summoner and the rest from the document", () => {
    const collection = collectionFromCloud(
      summoner,
      {
        ownerUid: "me",
        gameName: "Cloud",
        tagLine: "NA1",
        profileIconId: 12,
        riotDisplayName: "Cloud#NA1",
        syncedAt: "2026-05-30T10:00:00.000Z",
        updatedAt: "2026-05-29T10:00:00.000Z",
        ownedSkinIds: [1001, "1002", null, 1003.5],
        ownedChromaIdsBySkinId: { 1001: [1, "2", 3], 1002: ["x"], 1003: "nope" },
        championMasteryLevels: { 1: 7, 2: "7", 3: null },
      },
      now,
    );
    expect(collection).toEqual({
      summonerId: 77,
      puuid: "abc-puuid",
      gameName: "Cloud",
      tagLine: "NA1",
      profileIconId: 12,
      displayName: "Cloud#NA1",
      updatedAt: "2026-05-30T10:00:00.000Z",
      ownedSkinIds: [1001, 1003.5],
      ownedChromaIdsBySkinId: { 1001: [1, 3] },
      championMasteryLevels: { 1: 7 },
    });
  });

  it.each([
    [
      "an empty document",
      {},
      {
        gameName: "Client",
        tagLine: "EUW",
        profileIconId: 5,
        displayName: "Client Name#EUW",
        updatedAt: now.toISOString(),
      },
    ],
    [
      "empty texts and an icon as text",
      { gameName: "", tagLine: "", profileIconId: "12", riotDisplayName: "" },
      { gameName: "Client", tagLine: "EUW", profileIconId: 5, displayName: "Client Name#EUW" },
    ],
    [
      "only an update time",
      { updatedAt: "2026-05-29T10:00:00.000Z" },
      { updatedAt: "2026-05-29T10:00:00.000Z" },
    ],
  ])("falls back to the summoner for %s", (_, document, expected) => {
    expect(collectionFromCloud(summoner, document, now)).toMatchObject(expected);
  });

  it("keeps null Riot ID parts when neither side has them", () => {
    const bare = summonerOf(null, { game_name: "", tag_line: null });
    expect(collectionFromCloud(bare, {}, now)).toMatchObject({
      gameName: null,
      tagLine: null,
      ownedSkinIds: [],
      ownedChromaIdsBySkinId: {},
      championMasteryLevels: {},
    });
  });
});

describe("shared collections", () => {
  it("fills defaults, keeps numbers only, drops non-objects and sorts by name", () => {
    const list = sharedCollectionsFrom({
      collections: [
        {
          accountKey: "k2",
          displayName: "Zed Fan",
          ownerUid: "u2",
          ownedSkinIds: [1, "2"],
          syncedAt: "2026-01-01T00:00:00.000Z",
        },
        "not a record",
        {
          id: "custom",
          accountKey: "k1",
          ownedChromaIdsBySkinId: { 1: [], 2: [5] },
          championMasteryLevels: { 3: 4, 4: "x" },
        },
      ],
    });
    expect(list).toEqual([
      {
        id: "custom",
        accountKey: "k1",
        ownerUid: "",
        displayName: "Shared collection",
        ownedSkinIds: [],
        ownedChromaIdsBySkinId: { 2: [5] },
        championMasteryLevels: { 3: 4 },
        syncedAt: null,
      },
      {
        id: "shared:k2",
        accountKey: "k2",
        ownerUid: "u2",
        displayName: "Zed Fan",
        ownedSkinIds: [1],
        ownedChromaIdsBySkinId: {},
        championMasteryLevels: {},
        syncedAt: "2026-01-01T00:00:00.000Z",
      },
    ]);
  });

  it("reads an answer without a list as no collections", () => {
    expect(sharedCollectionsFrom(null)).toEqual([]);
    expect(sharedCollectionsFrom({ collections: "x" })).toEqual([]);
  });
});
