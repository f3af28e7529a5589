// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { LoreIndex } from "../../catalog/enrichment";
import type { SlotRecord } from "./slotRecord";
import { buildCompModel } from "./compModel";
import type { CompModelInput, ModelFilters, ModelPlayer, ModelToggles } from "./compModelTypes";
import { noFilters, player, skinId, slotsWith, smallCatalog, toggles } from "./testing/smallCatalog";

const catalog = smallCatalog(
  [
    { id: "Ahri", key: 103, lanes: ["MIDDLE"] },
    { id: "Lux", key: 99, lanes: ["MIDDLE", "SUPPORT"] },
    { id: "Jinx", key: 222, lanes: ["BOTTOM"] },
    { id: "Garen", key: 86, lanes: ["TOP"] },
  ],
  [
    { champion: "Ahri", num: 1, themes: ["Arcade"], chromas: ["Ruby"] },
    { champion: "Ahri", num: 2, themes: ["Arcade"] },
    { champion: "Lux", num: 1, themes: ["Arcade"], chromas: ["Ruby"] },
    { champion: "Garen", num: 1, themes: ["PROJECT"] },
    { champion: "Garen", num: 2, themes: ["Arcade"] },
    { champion: "Jinx", num: 1, themes: ["PROJECT"], rarity: "kLegendary" },
  ],
);
const id = (champion: string, num: number) => skinId(catalog, champion, num);

function model(
  players: ModelPlayer[],
  slots: SlotRecord[],
  options: {
    filters?: Partial<ModelFilters>;
    toggles?: Partial<ModelToggles>;
    store?: number[];
    lore?: LoreIndex;
  } = {},
) {
  const input: CompModelInput = {
    catalog,
    slots,
    players,
    filters: noFilters(options.filters),
    toggles: toggles(options.toggles),
    storeList: options.store ? new Set(options.store) : null,
    loreIndex: options.lore ?? null,
  };
  return buildCompModel(input);
}

describe("comp model presence", () => {
  const a = player(catalog, "a", [id("Ahri", 1)]);

  it.each([
    ["no slot has a player", [a], slotsWith([]), {}],
    ["Dravolinistic Only is off", [a], slotsWith(["a"]), { dravolinisticOnly: false }],
    ["the only slot names a missing player", [a], slotsWith(["gone"]), {}],
    ["the only slot is an unresolved Any Collection", [a], slotsWith(["__any-friend"]), {}],
  ] as const)("is absent when %s", (_name, players, slots, toggleOverrides) => {
    expect(model([...players], slots, { toggles: toggleOverrides })).toBeNull();
  });

  it("is absent without a catalog", () => {
    expect(
      buildCompModel({
        catalog: null,
        slots: slotsWith(["a"]),
        players: [a],
        filters: noFilters(),
        toggles: toggles(),
        storeList: null,
        loreIndex: null,
      }),
    ).toBeNull();
  });

  it("counts an Any Collection slot once Random resolved it", () => {
    const b = player(catalog, "b", [id("Lux", 1)]);
    const built = model([a, b], slotsWith(["a", "__any-friend"], { 1: { resolvedSourceId: "b" } }));
    expect(built?.slotIds).toEqual(["slot-1", "slot-2"]);
  });
});

describe("feasible themes", () => {
  it("drops a theme two players can only complete on the same champion", () => {
    const a = player(catalog, "a", [id("Ahri", 1)]);
    const b = player(catalog, "b", [id("Ahri", 2)]);
    expect([...model([a, b], slotsWith(["a", "b"]))!.themes]).toEqual([]);
    const withLux = player(catalog, "b", [id("Ahri", 2), id("Lux", 1)]);
    expect([...model([a, withLux], slotsWith(["a", "b"]))!.themes]).toEqual(["Arcade"]);
  });

  it("with one player and nothing else set, offers every theme the player has a skin of", () => {
    const a = player(catalog, "a", [id("Ahri", 1), id("Garen", 1)]);
    const built = model([a], slotsWith([null, null, "a"]))!;
    expect([...built.themes]).toEqual(["Arcade", "PROJECT"]);
    expect(built.slotIds).toEqual(["slot-3"]);
  });

  // Garen plays Top and Jinx Bot; player b sits in the slot named by its position.
  it.each([
    ["Lane Fit off", 1, {}, {}, {}, true],
    ["Lane Fit on, b out of Jinx's lane", 1, { laneFit: true }, {}, {}, false],
    ["Lane Fit on, b in Bot", 3, { laneFit: true }, {}, {}, true],
    ["Lane Fit off, b's slot requires fit", 1, {}, {}, { requireFit: true }, false],
    ["Role filter Bot for everyone", 3, {}, { lane: "BOTTOM" }, {}, false],
    ["Role filter Top for everyone", 3, { laneFit: true }, { lane: "TOP" }, {}, false],
  ] as const)(
    "PROJECT with %s: %s",
    (_name, bPosition, toggleOverrides, filterOverrides, bSlot, feasible) => {
      const a = player(catalog, "a", [id("Garen", 1)]);
      const b = player(catalog, "b", [id("Jinx", 1)]);
      const sources: (string | null)[] = ["a", null, null, null, null];
      sources[bPosition] = "b";
      const built = model([a, b], slotsWith(sources, { [bPosition]: bSlot }), {
        toggles: toggleOverrides,
        filters: filterOverrides,
      })!;
      expect(built.themes.has("PROJECT")).toBe(feasible);
    },
  );

  it("gathers only skins of lore champions and chosen rarities", () => {
    const a = player(catalog, "a", [id("Ahri", 1), id("Garen", 1)]);
    const b = player(catalog, "b", [id("Lux", 1), id("Jinx", 1)]);
    const slots = slotsWith(["a", "b"]);
    expect([...model([a, b], slots)!.themes]).toEqual(["Arcade", "PROJECT"]);
    expect([...model([a, b], slots, { filters: { selectedRarities: ["kLegendary"] } })!.themes]).toEqual([]);
    const lore: LoreIndex = {
      tags: [{ id: "ionia", label: "Ionia", championIds: ["Ahri", "Garen", "Jinx"] }],
      championIdsByTag: new Map([["ionia", ["Ahri", "Garen", "Jinx"]]]),
    };
    expect([...model([a, b], slots, { filters: { selectedLoreTags: ["ionia"] }, lore })!.themes]).toEqual([
      "PROJECT",
    ]);
  });

  it("holds each slot to its mastery filter, a slot override before the Mastery Level filter", () => {
    const a = player(catalog, "a", [id("Ahri", 1), id("Lux", 1)], { mastery: { 103: 7, 99: 2 } });
    const b = player(catalog, "b", [id("Ahri", 2)], { mastery: { 103: 6 } });
    const slots = slotsWith(["a", "b"]);
    expect(model([a, b], slots)!.themes.has("Arcade")).toBe(true);
    expect(model([a, b], slots, { filters: { mastery: "5plus" } })!.themes.has("Arcade")).toBe(false);
    const aExactlyTwo = slotsWith(["a", "b"], { 0: { masteryOverride: "2" } });
    expect(model([a, b], aExactlyTwo, { filters: { mastery: "5plus" } })!.themes.has("Arcade")).toBe(true);
  });

  it("lets players without mastery data pass any mastery filter", () => {
    const a = player(catalog, "a", [id("Ahri", 1)]);
    const b = player(catalog, "b", [id("Lux", 1)], { mastery: { 99: 1 } });
    const built = model([a, b], slotsWith(["a", "b"]), { filters: { mastery: "7" } })!;
    expect(built.themes.has("Arcade")).toBe(false);
    expect([...built.masteryCandidates[0]!]).toEqual(["Ahri"]);
    expect([...built.masteryCandidates[1]!]).toEqual([]);
  });
});

describe("within reach", () => {
  const a = player(catalog, "a", [id("Ahri", 1)]);
  const b = player(catalog, "b", []);
  const c = player(catalog, "c", []);

  it.each([
    ["one purchase, no store list", [a, b], undefined, true, ["Arcade"]],
    ["one purchase of a skin on sale", [a, b], [id("Lux", 1)], true, ["Arcade"]],
    ["the other champions' skins are off sale", [a, b], [id("Ahri", 2)], true, []],
    ["two purchases", [a, b, c], undefined, true, []],
    ["Within Reach off", [a, b], undefined, false, []],
  ] as const)("%s", (_name, players, store, withinReach, expected) => {
    const built = model([...players], slotsWith(players.map((p) => p.id)), {
      toggles: { withinReach },
      store: store ? [...store] : undefined,
    })!;
    expect(built.themes.has("Arcade")).toBe(false);
    expect([...built.withinReachThemes].filter((t) => t === "Arcade")).toEqual(expected);
  });

  it("never lists a feasible theme as within reach, and adds reachable champions to the champion set", () => {
    const owner = player(catalog, "b", [id("Lux", 1)]);
    const built = model([a, owner], slotsWith(["a", "b"]), { toggles: { withinReach: true } })!;
    expect(built.themes.has("Arcade")).toBe(true);
    expect(built.withinReachThemes.has("Arcade")).toBe(false);
    const plain = model([a, owner], slotsWith(["a", "b"]))!;
    expect([...plain.championIds].sort()).toEqual(["Ahri", "Lux"]);
    expect([...built.championIds].sort()).toEqual(["Ahri", "Garen", "Jinx", "Lux"]);
  });
});

describe("chromas", () => {
  it("counts a chroma only where the player owns it on the skin; reachable chromas need no ownership", () => {
    const a = player(catalog, "a", [id("Ahri", 1)], { chromas: { [id("Ahri", 1)]: ["Ruby"] } });
    const bare = player(catalog, "b", [id("Lux", 1)]);
    const withRuby = player(catalog, "b", [id("Lux", 1)], { chromas: { [id("Lux", 1)]: ["Ruby"] } });
    expect([...model([a, bare], slotsWith(["a", "b"]))!.chromas]).toEqual([]);
    expect([...model([a, withRuby], slotsWith(["a", "b"]))!.chromas]).toEqual(["Ruby"]);
    const reach = model([a, bare], slotsWith(["a", "b"]), { toggles: { withinReach: true } })!;
    expect([...reach.withinReachChromas]).toEqual(["Ruby"]);
  });
});
