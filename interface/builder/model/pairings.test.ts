import { describe, expect, it } from "vitest";
import { pairings } from "./pairings";
import { buildPlayers } from "./players";
import { catalog, slotsWith } from "./testing/fixtureCatalog";

const players = buildPlayers(
  { displayName: "Me", ownedSkinIds: [103015], championMasteryLevels: { "103": 6 } },
  [{ id: "f1", displayName: "Zed Fan", ownedSkinIds: [] }],
);

describe("pairings", () => {
  it("one per slot with a (resolved) player and a pick the catalog knows, in position order", () => {
    const slots = slotsWith({
      0: { sourceId: "all", selectedSkinId: 147001, selectedSkinFormIndex: 7 },
      1: {
        sourceId: "self",
        selectedSkinId: 103015,
        selectedNeedsAcquire: true,
        selectedNeedLabel: "K/DA Ahri",
      },
      2: { sourceId: "__any-friend", selectedSkinId: 222004 },
      3: {
        sourceId: "__any-friend",
        resolvedSourceId: "f1",
        selectedSkinId: 99006,
        selectedChromaName: "Ruby",
      },
      4: { sourceId: "self", selectedSkinId: 999999 },
    });
    expect(pairings(slots, players, catalog)).toEqual([
      {
        slotId: "slot-1",
        positionIndex: 0,
        sourceId: "all",
        sourceName: "All Skins",
        skinId: 147001,
        skinName: catalog.skinById.get(147001)!.forms[2]!.name,
        skinFormIndex: 2,
        chromaName: null,
        championName: "Seraphine",
        championMasteryLevel: null,
        needsAcquire: false,
        acquisitionLabel: null,
      },
      expect.objectContaining({
        slotId: "slot-2",
        sourceId: "self",
        skinName: "K/DA Ahri",
        skinFormIndex: null,
        championMasteryLevel: 6,
        needsAcquire: true,
        acquisitionLabel: "K/DA Ahri",
      }),
      expect.objectContaining({
        slotId: "slot-4",
        positionIndex: 3,
        sourceId: "f1",
        sourceName: "Zed Fan",
        chromaName: "Ruby",
        championMasteryLevel: null,
      }),
    ]);
  });
});
