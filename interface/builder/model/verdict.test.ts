// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { SlotRecord } from "./slotRecord";
import { buildCompModel } from "./compModel";
import type { ModelFilters, ModelPlayer, ModelToggles } from "./compModelTypes";
import { noFilters, player, skinId, slotsWith, smallCatalog, toggles } from "./testing/smallCatalog";
import { synergyVerdict } from "./verdict";
import { verdictContextFor } from "./verdictContext";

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
    { champion: "Garen", num: 1, themes: ["PROJECT"], rarity: "kLegendary" },
    { champion: "Garen", num: 2, themes: ["Arcade"] },
    { champion: "Jinx", num: 1, themes: ["PROJECT"] },
  ],
);
const id = (champion: string, num: number) => skinId(catalog, champion, num);

interface Case {
  readonly players: ModelPlayer[];
  readonly slots?: SlotRecord[];
  readonly filters?: Partial<ModelFilters>;
  readonly toggles?: Partial<ModelToggles>;
  readonly store?: number[];
  /** Whose picker: the player in slot-1 ("a") unless said otherwise. */
  readonly slot?: number;
  readonly skin: number;
}

function verdict(test: Case) {
  const slots = test.slots ?? slotsWith(test.players.map((p) => p.id));
  const filters = noFilters(test.filters);
  const storeList = test.store ? new Set(test.store) : null;
  const built = buildCompModel({
    catalog,
    slots,
    players: test.players,
    filters,
    toggles: toggles(test.toggles),
    storeList,
    loreIndex: null,
  });
  const position = test.slot ?? 0;
  const slot = slots[position]!;
  const owner = test.players.find((p) => p.id === slot.sourceId)!;
  return synergyVerdict(
    built!,
    verdictContextFor(filters, slot, null, storeList),
    slot.id,
    owner,
    catalog.skinById.get(test.skin)!,
  );
}

const SHOW = { mayShow: true, needsAcquisition: false };
const BUY = { mayShow: true, needsAcquisition: true };
const HIDE = { mayShow: false, needsAcquisition: false };

describe("synergy verdict", () => {
  const ahriLux = player(catalog, "a", [id("Ahri", 1), id("Lux", 1), id("Garen", 1)], {
    chromas: { [id("Ahri", 1)]: ["Ruby"] },
  });
  const luxOnly = player(catalog, "b", [id("Lux", 1)]);
  const luxRuby = player(catalog, "b", [id("Lux", 1)], { chromas: { [id("Lux", 1)]: ["Ruby"] } });
  const jinx = player(catalog, "b", [id("Jinx", 1)]);
  const nothing = player(catalog, "b", []);

  it.each<[string, Case, typeof SHOW]>([
    // f: no filters, a theme must stay completable with this champion pinned.
    ["f: Arcade Ahri leaves Lux to b", { players: [ahriLux, luxOnly], skin: id("Ahri", 1) }, SHOW],
    ["f: Arcade Lux takes b's only champion", { players: [ahriLux, luxOnly], skin: id("Lux", 1) }, HIDE],
    [
      "f: PROJECT Garen with b owning no PROJECT",
      { players: [ahriLux, luxOnly], skin: id("Garen", 1) },
      HIDE,
    ],
    [
      "f: within reach, b buys Lux while a keeps Ahri",
      {
        players: [player(catalog, "a", [id("Ahri", 1)]), nothing],
        toggles: { withinReach: true },
        slot: 1,
        skin: id("Lux", 1),
      },
      BUY,
    ],
    [
      "f: within reach, b buying Ahri would make a buy too",
      {
        players: [player(catalog, "a", [id("Ahri", 1)]), nothing],
        toggles: { withinReach: true },
        slot: 1,
        skin: id("Ahri", 2),
      },
      HIDE,
    ],
    [
      "f: within reach, a skin off sale",
      {
        players: [player(catalog, "a", [id("Ahri", 1)]), nothing],
        toggles: { withinReach: true },
        store: [id("Garen", 2)],
        slot: 1,
        skin: id("Lux", 1),
      },
      HIDE,
    ],
    // a: a chosen theme must be one of the skin's working themes.
    [
      "a: PROJECT chosen, Arcade skin",
      { players: [ahriLux, jinx], filters: { selectedThemes: ["PROJECT"] }, skin: id("Ahri", 1) },
      HIDE,
    ],
    [
      "e: PROJECT chosen, PROJECT skin",
      { players: [ahriLux, jinx], filters: { selectedThemes: ["PROJECT"] }, skin: id("Garen", 1) },
      SHOW,
    ],
    // b: a chosen chroma must be completable too.
    [
      "b: Ruby chosen, b lacks the chroma",
      { players: [ahriLux, luxOnly], filters: { selectedChromas: ["Ruby"] }, skin: id("Ahri", 1) },
      HIDE,
    ],
    [
      "e: Ruby chosen, both own it",
      { players: [ahriLux, luxRuby], filters: { selectedChromas: ["Ruby"] }, skin: id("Ahri", 1) },
      SHOW,
    ],
    [
      "e: Ruby chosen, b buys the chroma's skin",
      {
        players: [ahriLux, luxOnly],
        filters: { selectedChromas: ["Ruby"] },
        toggles: { withinReach: true },
        slot: 1,
        skin: id("Lux", 1),
      },
      BUY,
    ],
    // d: only rarity narrows: shown as is, bought when within reach.
    [
      "d: rarity only, an unowned skin within reach",
      {
        players: [ahriLux, nothing],
        filters: { selectedRarities: ["kEpic"] },
        toggles: { withinReach: true },
        slot: 1,
        skin: id("Ahri", 2),
      },
      BUY,
    ],
    [
      "d: rarity only, no shared theme needed",
      { players: [ahriLux, nothing], filters: { selectedRarities: ["kLegendary"] }, skin: id("Garen", 1) },
      SHOW,
    ],
  ])("%s", (_name, test, expected) => {
    expect(verdict(test)).toEqual(expected);
  });

  it("c: hides a pick that takes the only champion of another entry meeting its mastery filter", () => {
    const a = player(catalog, "a", [id("Ahri", 1), id("Lux", 1)], { mastery: { 103: 7, 99: 7 } });
    const b = player(catalog, "b", [id("Lux", 1), id("Ahri", 2)], { mastery: { 99: 7, 103: 1 } });
    const base = { players: [a, b], filters: { mastery: "5plus" } };
    expect(verdict({ ...base, skin: id("Lux", 1) })).toEqual(HIDE);
    expect(verdict({ ...base, skin: id("Ahri", 1) })).toEqual(SHOW);
  });

  it("with only a mastery filter, needs no shared theme, only distinct champions meeting it", () => {
    const a = player(catalog, "a", [id("Ahri", 1), id("Jinx", 1)], { mastery: { 103: 5, 222: 5 } });
    const b = player(catalog, "b", [id("Garen", 1)], { mastery: { 86: 5 } });
    const base = { players: [a, b], filters: { mastery: "5plus" } };
    // Arcade Ahri shares no theme with b's Garen; without the filter it would be hidden.
    expect(verdict({ players: [a, b], skin: id("Ahri", 1) })).toEqual(HIDE);
    expect(verdict({ ...base, skin: id("Ahri", 1) })).toEqual(SHOW);
    const bJinx = player(catalog, "b", [id("Jinx", 1)], { mastery: { 222: 5 } });
    expect(verdict({ players: [a, bJinx], filters: { mastery: "5plus" }, skin: id("Jinx", 1) })).toEqual(
      HIDE,
    );
  });

  it("gives no verdict for a slot that is not an entry of the model", () => {
    const slots = slotsWith(["a", "__any-friend"]);
    const built = buildCompModel({
      catalog,
      slots,
      players: [ahriLux],
      filters: noFilters(),
      toggles: toggles(),
      storeList: null,
      loreIndex: null,
    })!;
    const context = verdictContextFor(noFilters(), slots[1]!, null, null);
    expect(
      synergyVerdict(built, context, "slot-2", ahriLux, catalog.skinById.get(id("Ahri", 1))!),
    ).toBeNull();
  });
});
