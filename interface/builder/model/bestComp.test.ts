// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { Catalog } from "../../catalog/catalogTypes";
import type { LoreIndex } from "../../catalog/enrichment";
import { seeded } from "../bench/seededRandom.mjs";
import { bestComps } from "./bestComp";
import type { BestComp } from "./bestCompTypes";
import type { ModelFilters, ModelPlayer, ModelToggles } from "./compModelTypes";
import { pairings } from "./pairings";
import { runRandom } from "./random";
import { applyPlacements } from "./randomApply";
import type { RandomInput, RandomMode } from "./randomTypes";
import { dravolinRating } from "./rating";
import type { SlotRecord } from "./slotRecord";
import { bruteForceComps, type BruteComp } from "./testing/bruteForceComps";
import { catalog as fixture } from "./testing/fixtureCatalog";
import { generatedCatalog, generatedPlayer, type Random } from "./testing/generatedCatalog";
import { noFilters, player, skinId, slotsWith, smallCatalog, toggles } from "./testing/smallCatalog";

interface Setup {
  readonly catalog: Catalog;
  readonly players: readonly ModelPlayer[];
  readonly slots: SlotRecord[];
  readonly filters?: Partial<ModelFilters>;
  readonly toggles?: Partial<ModelToggles>;
  readonly mode?: RandomMode;
  readonly hideLegacy?: boolean;
  readonly store?: readonly number[];
  readonly lore?: LoreIndex;
}

function input(setup: Setup): RandomInput {
  return {
    catalog: setup.catalog,
    slots: setup.slots,
    players: setup.players,
    filters: noFilters(setup.filters),
    toggles: toggles(setup.toggles),
    mode: setup.mode ?? "skin",
    hideLegacyFromRandom: setup.hideLegacy ?? true,
    storeList: setup.store ? new Set(setup.store) : null,
    loreIndex: setup.lore ?? null,
  };
}

const five = <T>(value: T): T[] => [value, value, value, value, value];
const ALL = (catalog: Catalog) => player(catalog, "all", null);

/** Per pick: player, skin, lane, chroma, the way both lists name a comp. */
const picksOf = (comp: BestComp) =>
  comp.picks.map(
    ({ placement: p }) => `${p.player.id} ${p.option.skin.id} ${p.lane} ${p.option.chromaName ?? ""}`,
  );
const named = (comp: BestComp | BruteComp) => ({
  target: comp.target.id,
  score: comp.score,
  picks: "placements" in comp ? comp.picks : picksOf(comp),
});

/** A generated catalog and players from one seed, shaped by `shape`. */
function generated(seed: number, shape: (catalog: Catalog, random: Random) => Omit<Setup, "catalog">): Setup {
  const random = seeded(seed);
  const catalog = generatedCatalog(random);
  return { catalog, ...shape(catalog, random) };
}

const count = (catalog: Catalog, theme: string) =>
  catalog.skins.filter((skin) => skin.themes.includes(theme)).length;

const players = (catalog: Catalog, random: Random, count: number, chance?: number) =>
  Array.from({ length: count }, (_, index) => generatedPlayer(catalog, `p${index + 1}`, random, chance));

type Shape = (catalog: Catalog, random: Random) => Omit<Setup, "catalog">;

/** Setups on generated catalogs, each with the seeds that leave some comp to find. */
const SHAPES: [string, readonly number[], Shape][] = [
  [
    "one player in every slot",
    [1, 2, 3, 4],
    (c, r) => ({ players: players(c, r, 1, 0.8), slots: slotsWith(five("p1")) }),
  ],
  [
    "five players, Lane Fit",
    [1, 2, 3, 5],
    (c, r) => ({
      players: players(c, r, 5, 0.8),
      slots: slotsWith(["p1", "p2", "p3", "p4", "p5"]),
      toggles: { laneFit: true },
    }),
  ],
  [
    "two players, lanes free, Lane Fit",
    [1, 2, 3, 4],
    (c, r) => ({
      players: players(c, r, 2),
      slots: slotsWith([null, "p1", null, "p2", null]),
      toggles: { lockLanes: false, laneFit: true },
    }),
  ],
  [
    "three players, lanes free, one lane-locked and one needing fit",
    [1, 2, 3, 4],
    (c, r) => ({
      players: players(c, r, 3, 0.8),
      slots: slotsWith(["p1", "p2", "p3"], { 0: { lockLane: true }, 2: { requireFit: true } }),
      toggles: { lockLanes: false },
    }),
  ],
  [
    "five slots, Within Reach with a store list",
    [1, 3, 4, 7],
    (c, r) => ({
      players: players(c, r, 2, 0.5),
      slots: slotsWith(["p1", "p2", "p1", "p2", "p1"]),
      toggles: { withinReach: true },
      store: c.skins.filter((skin) => !skin.isLegacy).map((skin) => skin.id),
    }),
  ],
  [
    "lanes free, Within Reach",
    [4, 15],
    (c, r) => ({
      players: players(c, r, 2, 0.4),
      slots: slotsWith(["p1", null, "p2", "p1", null]),
      toggles: { lockLanes: false, laneFit: true, withinReach: true },
    }),
  ],
  [
    "two Any Collection slots among four friends",
    [1, 2, 3, 4],
    (c, r) => ({
      players: players(c, r, 5, 0.6),
      slots: slotsWith(["__any-friend", "p1", "__any-friend", "p2", null]),
    }),
  ],
  [
    "chroma mode",
    [1, 2, 3, 4],
    (c) => ({ players: [ALL(c)], slots: slotsWith(five("all")), mode: "chroma", hideLegacy: false }),
  ],
  [
    "lore mode",
    [1, 2, 3, 4],
    (c, r) => ({
      players: players(c, r, 2, 0.9),
      slots: slotsWith(["p1", "p2", "p1", null, "p2"]),
      mode: "lore",
      lore: {
        tags: [
          { id: "north", label: "North", championIds: c.champions.slice(0, 5).map((x) => x.id) },
          { id: "south", label: "South", championIds: c.champions.slice(2).map((x) => x.id) },
        ],
        championIdsByTag: new Map(),
      },
    }),
  ],
  [
    "a locked skin and a champion lock",
    [1, 2, 3, 4],
    (c, r) => {
      const [p1] = players(c, r, 1, 1);
      // A skin of the catalog's most common theme, and a champion lock on another champion of it.
      const common = c.themes.filter((t) => t !== "Other").sort((a, b) => count(c, b) - count(c, a))[0]!;
      const skin = c.skins.find((s) => s.num > 0 && s.themes.includes(common))!;
      const other = c.skins.find(
        (s) => s.num > 0 && s.themes.includes(common) && s.championId !== skin.championId,
      )!;
      return {
        players: [p1!],
        slots: slotsWith(five("p1"), {
          1: { selectedSkinId: skin.id, lockSkin: true },
          3: { championLockId: other.championId },
        }),
      };
    },
  ],
  [
    "rarity, chroma and mastery filters",
    [1, 2, 8, 14],
    (c, r) => ({
      players: players(c, r, 2, 0.9),
      slots: slotsWith(["p1", "p2", null, "p1", null], { 1: { masteryOverride: "3plus" } }),
      filters: { selectedRarities: ["kEpic", "kLegendary", "kMythic", "kRare"], selectedChromas: ["Ruby"] },
    }),
  ],
];

// The table's setups on generated catalogs, plus the project's offline fixture catalog.
const CASES: [string, () => Setup][] = [
  ...SHAPES.flatMap(([name, seeds, shape]) =>
    seeds.map((seed): [string, () => Setup] => [`${name} (seed ${seed})`, () => generated(seed, shape)]),
  ),
  [
    "fixture: All Skins in every slot",
    () => ({ catalog: fixture, players: [ALL(fixture)], slots: slotsWith(five("all")) }),
  ],
  [
    "fixture: All Skins, Legacy shown, two slots lanes free",
    () => ({
      catalog: fixture,
      players: [ALL(fixture)],
      slots: slotsWith([null, "all", null, "all", null]),
      hideLegacy: false,
      toggles: { lockLanes: false, laneFit: true },
    }),
  ],
  [
    "fixture: All Skins in chroma mode, three slots",
    () => ({
      catalog: fixture,
      players: [ALL(fixture)],
      slots: slotsWith(["all", null, "all", null, "all"]),
      mode: "chroma",
    }),
  ],
];

describe("Best comp agrees with trying every comp", () => {
  it.each(CASES)("%s", (_name, make) => {
    const setup = make();
    const expected = bruteForceComps(input(setup));
    const outcome = bestComps(input(setup));
    expect(expected.length).toBeGreaterThan(0);
    if (!outcome.ok) throw new Error(outcome.status);
    expect(outcome.comps[0]!.score).toBe(expected[0]!.score);
    expect(outcome.comps.slice(0, 3).map(named)).toEqual(expected.slice(0, 3).map(named));
    expect(outcome.comps.map(named)).toEqual(expected.slice(0, 10).map(named));
    // A shorter list cuts harder; it must still hold the same first comps.
    const three = bestComps(input(setup), 3);
    expect(three.ok && three.comps.map(named)).toEqual(expected.slice(0, 3).map(named));
  });
});

/** The slots the comp fills, each skin with forms in the form the comp was rated in. */
function filled(setup: Setup, comp: BestComp): SlotRecord[] {
  const slots = applyPlacements(
    setup.slots,
    comp.picks.map((pick) => pick.placement),
    noFilters(setup.filters).selectedChromas,
    toggles(setup.toggles).lockLanes,
  );
  return slots.map((slot) => {
    const pick = comp.picks.find(({ placement }) => placement.option.skin.id === slot.selectedSkinId);
    return pick ? { ...slot, selectedSkinFormIndex: pick.formIndex } : slot;
  });
}

describe("Best comp's offers", () => {
  it.each<[string, () => Setup]>([
    ["lanes locked", () => generated(1, SHAPES[1]![2])],
    ["lanes free, forms and mastery", () => generated(2, SHAPES[3]![2])],
    ["Any Collection", () => generated(3, SHAPES[6]![2])],
    [
      "one player in every slot, lanes free",
      () => ({ ...generated(1, SHAPES[0]![2]), toggles: { lockLanes: false } }),
    ],
  ])("%s: the filled slots show the rating each comp was ranked by, ten distinct comps", (_name, make) => {
    const setup = make();
    const outcome = bestComps(input(setup));
    if (!outcome.ok) throw new Error(outcome.status);
    for (const comp of outcome.comps) {
      const slots = filled(setup, comp);
      const shown = pairings(slots, setup.players, setup.catalog);
      if (shown.length < 5) continue;
      const rating = dravolinRating(shown, setup.catalog)!;
      expect([rating.score, rating.rarityPoints, rating.masteryPoints]).toEqual([
        comp.score,
        expect.closeTo(comp.rarityPoints, 6),
        expect.closeTo(comp.masteryPoints, 6),
      ]);
    }
    // Distinct for the player: no comp is an earlier one's picks moved to other slots or lanes.
    const picked = (comp: BestComp) =>
      comp.picks
        .map(({ placement: p }) => `${p.player.id} ${p.option.skin.id} ${p.option.chromaName ?? ""}`)
        .sort()
        .join("|");
    expect(outcome.comps.length).toBeGreaterThan(1);
    expect(new Set(outcome.comps.map(picked)).size).toBe(outcome.comps.length);
  });

  it("ranks a chroma comp whose picks share no single line above a full line of plain skins", () => {
    // Every comp takes all five champions. Arcade shares one line in plain skins (50 + 15 = 65);
    // the Exalted skins share Bravo four times and leave Cosmic alone (35.5 + 35 = 70.5).
    const champions = ["A", "B", "C", "D", "E"];
    const catalog = smallCatalog(
      champions.map((id, index) => ({ id, key: index + 1 })),
      [
        ...champions.map((champion) => ({
          champion,
          num: 1,
          themes: ["Arcade"],
          rarity: "kNoRarity",
          chromas: ["Ruby"],
        })),
        ...champions.map((champion) => ({
          champion,
          num: 2,
          themes: [champion === "E" ? "Cosmic" : "Bravo"],
          rarity: "kExalted",
          chromas: ["Ruby"],
        })),
      ],
    );
    // Each slot locked to its champion: 32 comps, one per choice of skin in each slot.
    const slots = slotsWith(
      five("all"),
      Object.fromEntries(champions.map((c, i) => [i, { championLockId: c }])),
    );
    const outcome = bestComps(input({ catalog, players: [ALL(catalog)], slots, mode: "chroma" }));
    if (!outcome.ok) throw new Error(outcome.status);
    const nums = (comp: BestComp) => comp.picks.map(({ placement }) => placement.option.skin.num);
    expect(outcome.comps.slice(0, 3).map((comp) => [comp.score, nums(comp)])).toEqual([
      [71, [2, 2, 2, 2, 2]],
      [67, [2, 2, 2, 2, 1]],
      [65, [1, 1, 1, 1, 1]],
    ]);
    expect(catalog.skinById.get(skinId(catalog, "E", 2))!.themes).toEqual(["Cosmic"]);
  });

  it.each<[string, () => Setup]>([
    ["no slot has a player", () => ({ catalog: fixture, players: [ALL(fixture)], slots: slotsWith([]) })],
    [
      "Any Collection without any collection",
      () => ({ catalog: fixture, players: [ALL(fixture)], slots: slotsWith(["__any-friend"]) }),
    ],
    [
      "Within Reach when every line is complete already",
      () => ({
        catalog: fixture,
        players: [ALL(fixture)],
        slots: slotsWith(["all"]),
        toggles: { withinReach: true },
      }),
    ],
    ["five players who share no line with Lane Fit", () => generated(4, SHAPES[1]![2])],
    ["lanes free, nothing one purchase away", () => generated(1, SHAPES[5]![2])],
  ])("refuses as Random does: %s", (_name, make) => {
    const setup = make();
    expect(bruteForceComps(input(setup))).toEqual([]);
    const outcome = bestComps(input(setup));
    const random = runRandom(input(setup), Math.random);
    expect(outcome).toEqual(random);
  });
});

describe("Best comp's lines are Random's", () => {
  // Legacy rates higher here (Epic plus the legacy bonus) than the plain Arcade line.
  const champions = ["A", "B", "C", "D", "E"];
  const catalog = smallCatalog(
    champions.map((id, index) => ({ id, key: index + 1 })),
    [
      ...champions.map((champion) => ({ champion, num: 1, themes: ["Legacy"], isLegacy: true })),
      ...champions.map((champion) => ({ champion, num: 2, themes: ["Arcade"], rarity: "kRare" })),
    ],
  );
  it.each([
    ["hidden: never offered", true, [], ["Arcade"]],
    ["hidden but chosen in the Skin Line filter: offered first", true, ["Legacy"], ["Legacy", "Arcade"]],
    ["shown: offered first", false, [], ["Legacy", "Arcade"]],
  ] as const)("a Legacy line %s", (_name, hideLegacy, selectedThemes, lines) => {
    const outcome = bestComps(
      input({
        catalog,
        players: [ALL(catalog)],
        slots: slotsWith(
          five("all"),
          Object.fromEntries(champions.map((c, i) => [i, { championLockId: c }])),
        ),
        hideLegacy,
        filters: { selectedThemes: [...selectedThemes] },
      }),
    );
    if (!outcome.ok) throw new Error(outcome.status);
    expect(outcome.comps.map((comp) => comp.target.id)).toEqual(lines);
  });
});
