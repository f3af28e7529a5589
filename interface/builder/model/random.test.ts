// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { LoreIndex } from "../../catalog/enrichment";
import { LANES, type Lane } from "../../catalog/lanes";
import type { SlotRecord } from "./slotRecord";
import type { ModelFilters, ModelPlayer, ModelToggles } from "./compModelTypes";
import { runRandom } from "./random";
import type { RandomInput, RandomMode, RandomOutcome } from "./randomTypes";
import { noFilters, player, skinId, slotsWith, smallCatalog, toggles } from "./testing/smallCatalog";

const LANE_OF: Record<string, Lane[]> = {
  Garen: ["TOP"],
  Darius: ["TOP"],
  LeeSin: ["JUNGLE"],
  Vi: ["JUNGLE"],
  Ahri: ["MIDDLE"],
  Lux: ["MIDDLE", "SUPPORT"],
  Jinx: ["BOTTOM"],
  Caitlyn: ["BOTTOM"],
  Leona: ["SUPPORT"],
  Nami: ["SUPPORT"],
};
const CHAMPIONS = Object.keys(LANE_OF);
const PROJECT = ["Garen", "LeeSin", "Ahri", "Jinx", "Leona", "Vi"];
const LEGACY = ["Darius", "Vi", "Lux", "Caitlyn", "Nami"];
const RUBY = ["Garen", "LeeSin", "Ahri", "Jinx", "Leona"];

const catalog = smallCatalog(
  CHAMPIONS.map((id, index) => ({ id, key: index + 1, lanes: LANE_OF[id] })),
  [
    ...CHAMPIONS.map((champion) => ({
      champion,
      num: 1,
      themes: ["Arcade"],
      chromas: RUBY.includes(champion) ? ["Ruby"] : [],
    })),
    ...PROJECT.map((champion) => ({ champion, num: 2, themes: ["PROJECT"] })),
    ...LEGACY.map((champion) => ({ champion, num: 3, themes: ["Legacy"], isLegacy: true })),
  ],
);
const id = (champion: string, num: number) => skinId(catalog, champion, num);
const skinsOf = (num: number, champions: readonly string[]) => champions.map((c) => id(c, num));
const RUNS = 60;

interface Setup {
  readonly players: ModelPlayer[];
  readonly slots: SlotRecord[];
  readonly filters?: Partial<ModelFilters>;
  readonly toggles?: Partial<ModelToggles>;
  readonly mode?: RandomMode;
  readonly hideLegacy?: boolean;
  readonly store?: number[];
  readonly lore?: LoreIndex;
  readonly championLocks?: Record<string, string | null>;
}

function input(setup: Setup): RandomInput {
  return {
    catalog,
    slots: setup.slots,
    players: setup.players,
    filters: noFilters(setup.filters),
    toggles: toggles(setup.toggles),
    mode: setup.mode ?? "skin",
    hideLegacyFromRandom: setup.hideLegacy ?? true,
    storeList: setup.store ? new Set(setup.store) : null,
    loreIndex: setup.lore ?? null,
    effectiveChampionLocks: setup.championLocks,
  };
}

/** Runs Random many times with the real random source; every run must succeed. */
function solved(setup: Setup, runs = RUNS) {
  return Array.from({ length: runs }, () => {
    const outcome = runRandom(input(setup), Math.random);
    if (!outcome.ok) throw new Error(`Random failed: ${outcome.status}`);
    return outcome;
  });
}

const skinOf = (slot: SlotRecord) => catalog.skinById.get(slot.selectedSkinId ?? -1);
const championsOf = (slots: readonly SlotRecord[]) =>
  slots.filter((slot) => slot.selectedSkinId !== null).map((slot) => skinOf(slot)!.championId);

const everything = player(catalog, "all", null);
const arcadeAndProject = (idName: string, displayName = idName) =>
  player(catalog, idName, [...skinsOf(1, CHAMPIONS), ...skinsOf(2, PROJECT)], {
    kind: "shared",
    displayName,
  });

describe("Random fills the comp", () => {
  it("gives one player in all five slots five different champions of the drawn line", () => {
    for (const outcome of solved({ players: [everything], slots: slotsWith(five("all")) })) {
      const champions = championsOf(outcome.slots);
      expect(new Set(champions).size).toBe(5);
      expect(outcome.slots.every((slot) => skinOf(slot)!.themes.includes(outcome.target.id))).toBe(true);
      expect(outcome.filterPatch).toEqual({ selectedThemes: [outcome.target.id], themeText: "" });
      expect(outcome.status).toBe(`Randomized ${outcome.target.label} comp with lanes locked.`);
    }
  });

  it("keeps a locked skin and never draws a line that skin is not in", () => {
    const locked = id("Garen", 2);
    const slots = slotsWith(five("a"), { 0: { selectedSkinId: locked, lockSkin: true } });
    for (const outcome of solved({ players: [arcadeAndProject("a")], slots })) {
      expect(outcome.slots[0]!.selectedSkinId).toBe(locked);
      expect(outcome.slots[0]!.lockSkin).toBe(true);
      expect(outcome.target.id).toBe("PROJECT");
    }
  });

  it("honours a champion lock (typed text included) and, with lanes locked, ignores its lane", () => {
    const slots = slotsWith(five("a"), { 0: { championLockId: "Jinx" } });
    const setup = { players: [arcadeAndProject("a")], slots, toggles: { laneFit: true } };
    for (const outcome of solved(setup)) {
      expect(skinOf(outcome.slots[0]!)!.championId).toBe("Jinx");
      expect(outcome.slots[0]!.championLockId).toBe("Jinx");
      // The other slots still fit their lanes.
      outcome.slots
        .slice(1)
        .forEach((slot, index) => expect(LANE_OF[skinOf(slot)!.championId]).toContain(LANES[index + 1]));
    }
    for (const outcome of solved({ ...setup, championLocks: { "slot-1": "Ahri" } }, 20)) {
      expect(skinOf(outcome.slots[0]!)!.championId).toBe("Ahri");
    }
  });

  it("with Within Reach, draws only lines one purchase away and makes exactly one pick a purchase", () => {
    // Arcade is already complete; PROJECT misses one skin; Legacy shown (setting off) misses three.
    const owns = [
      ...skinsOf(1, CHAMPIONS),
      ...skinsOf(2, ["Garen", "LeeSin", "Ahri", "Jinx"]),
      id("Vi", 3),
      id("Lux", 3),
    ];
    const a = player(catalog, "a", owns);
    const slots = slotsWith(five("a"));
    const outcomes = solved({ players: [a], slots, toggles: { withinReach: true }, hideLegacy: false });
    for (const outcome of outcomes) {
      expect(outcome.target.id).toBe("PROJECT");
      expect(outcome.slots.filter((slot) => slot.selectedNeedsAcquire)).toHaveLength(1);
      const bought = outcome.slots.find((slot) => slot.selectedNeedsAcquire)!;
      expect(bought.selectedNeedLabel).toBe(skinOf(bought)!.displayName);
      expect(outcome.status).toBe("Randomized PROJECT within-reach comp with lanes locked.");
    }
  });

  it("gives two Any Collection slots two different players, never one assigned to another slot", () => {
    const players = [everything, ...["x", "y", "z"].map((name) => arcadeAndProject(name))];
    const slots = slotsWith(["__any-friend", "x", "__any-friend", null, null]);
    const drawn = new Set<string>();
    for (const outcome of solved({ players, slots })) {
      const first = outcome.slots[0]!.resolvedSourceId;
      const second = outcome.slots[2]!.resolvedSourceId;
      expect(first).not.toBeNull();
      expect(second).not.toBe(first);
      expect([first, second]).not.toContain("x");
      expect([first, second]).not.toContain("all");
      expect(outcome.slots[1]!.resolvedSourceId).toBeNull();
      drawn.add(`${first}`);
    }
    expect(drawn).toEqual(new Set(["y", "z"]));
  });

  it("draws another line than the chosen one when another is solvable, and the chosen one when it is alone", () => {
    const a = arcadeAndProject("a");
    for (const outcome of solved({
      players: [a],
      slots: slotsWith(five("a")),
      filters: { selectedThemes: ["Arcade"] },
    })) {
      expect(outcome.target.id).toBe("PROJECT");
    }
    const arcadeOnly = player(catalog, "a", skinsOf(1, CHAMPIONS));
    for (const outcome of solved(
      { players: [arcadeOnly], slots: slotsWith(five("a")), filters: { selectedThemes: ["Arcade"] } },
      10,
    )) {
      expect(outcome.target.id).toBe("Arcade");
    }
  });

  it.each([
    ["hidden: never drawn", true, [], "none"],
    ["hidden but chosen in the Skin Line filter: drawn", true, ["Legacy"], "Legacy"],
    ["shown: drawn", false, [], "Legacy"],
  ] as const)("a Legacy line %s", (_name, hideLegacy, selectedThemes, expected) => {
    const legacyOnly = player(catalog, "a", skinsOf(3, LEGACY));
    const outcome = runRandom(
      input({
        players: [legacyOnly],
        slots: slotsWith(five("a")),
        hideLegacy,
        filters: { selectedThemes: [...selectedThemes] },
      }),
      Math.random,
    );
    expect(outcome.ok ? outcome.target.id : "none").toBe(expected);
  });

  it("with lanes free and two players, places them in any two lanes and fills the rest in order", () => {
    const players = [arcadeAndProject("a"), arcadeAndProject("b")];
    const slots = slotsWith([null, "a", null, "b", null], {
      0: { championLockId: null, selectedSkinId: id("Nami", 1) },
    });
    const lanesSeen = new Set<string>();
    for (const outcome of solved({ players, slots, toggles: { lockLanes: false, laneFit: true } }, 120)) {
      expect(
        outcome.slots.map((slot) => slot.id).filter((slotId) => slotId !== "slot-2" && slotId !== "slot-4"),
      ).toEqual(["slot-1", "slot-3", "slot-5"]);
      const empties = outcome.slots.filter((slot) => slot.sourceId === "");
      expect(empties.every((slot) => slot.selectedSkinId === null)).toBe(true);
      outcome.slots.forEach((slot, position) => {
        if (slot.sourceId) expect(LANE_OF[skinOf(slot)!.championId]).toContain(LANES[position]);
      });
      expect(outcome.status).toBe(`Randomized ${outcome.target.label} comp.`);
      lanesSeen.add(outcome.slots.map((slot) => slot.sourceId || "-").join(""));
    }
    expect(lanesSeen.size).toBeGreaterThan(3);
  });

  it("keeps lane-locked players in their lanes when lanes are free", () => {
    const players = [arcadeAndProject("a"), arcadeAndProject("b"), arcadeAndProject("c")];
    const slots = slotsWith(["a", null, "b", null, "c"], {
      2: { lockLane: true, selectedSkinId: id("Ahri", 1) },
    });
    for (const outcome of solved({ players, slots, toggles: { lockLanes: false, laneFit: true } })) {
      expect(outcome.slots[2]!.sourceId).toBe("b");
      expect(outcome.slots[2]!.lockLane).toBe(true);
      expect(LANE_OF[skinOf(outcome.slots[2]!)!.championId]).toContain("MIDDLE");
    }
  });
});

describe("Random with lanes free", () => {
  const free = { lockLanes: false, laneFit: true };

  it("gives a champion-locked slot that champion in its own lane, whatever the lane fit", () => {
    const players = [arcadeAndProject("a"), arcadeAndProject("b")];
    const slots = slotsWith(["a", null, "b", null, null], { 0: { championLockId: "Leona" } });
    for (const outcome of solved({ players, slots, toggles: free })) {
      expect(outcome.slots[0]!.id).toBe("slot-1");
      expect(skinOf(outcome.slots[0]!)!.championId).toBe("Leona");
    }
  });

  it("with Within Reach, still makes exactly one pick a purchase", () => {
    const owns = [...skinsOf(1, CHAMPIONS), ...skinsOf(2, ["Garen", "LeeSin", "Ahri", "Jinx"])];
    const players = [player(catalog, "a", owns), player(catalog, "b", owns)];
    const slots = slotsWith(["a", "b", "a", "b", "a"]);
    for (const outcome of solved({ players, slots, toggles: { ...free, withinReach: true } })) {
      expect(outcome.target.id).toBe("PROJECT");
      expect(outcome.slots.filter((slot) => slot.selectedNeedsAcquire)).toHaveLength(1);
      expect(new Set(championsOf(outcome.slots)).size).toBe(5);
      expect(outcome.status).toBe("Randomized PROJECT within-reach comp.");
    }
  });

  it("keeps two Any Collection slots on two different players", () => {
    const players = ["x", "y"].map((name) => arcadeAndProject(name));
    const slots = slotsWith(["__any-friend", null, "__any-friend", null, null]);
    for (const outcome of solved({ players, slots, toggles: free })) {
      const chosen = outcome.slots
        .filter((slot) => slot.sourceId === "__any-friend")
        .map((slot) => slot.resolvedSourceId);
      expect(new Set(chosen)).toEqual(new Set(["x", "y"]));
    }
  });
});

describe("Random in the other modes", () => {
  it("fills a chroma comp, marking each owned pick with its chroma", () => {
    const owns = skinsOf(1, CHAMPIONS);
    const a = player(catalog, "a", owns, {
      chromas: Object.fromEntries(owns.map((skin) => [skin, ["Ruby"]])),
    });
    for (const outcome of solved({ players: [a], slots: slotsWith(five("a")), mode: "chroma" }, 10)) {
      expect(outcome.target).toEqual({ mode: "chroma", id: "Ruby", label: "Ruby" });
      expect(outcome.slots.map((slot) => slot.selectedChromaName)).toEqual(five("Ruby"));
      expect(outcome.filterPatch).toEqual({ selectedChromas: ["Ruby"], chromaText: "" });
    }
  });

  it("labels a chroma purchase with the skin and the chroma", () => {
    const owns = skinsOf(1, CHAMPIONS);
    const four = Object.fromEntries(
      owns
        .slice(0, 10)
        .filter((skin) => skin !== id("Jinx", 1))
        .map((skin) => [skin, ["Ruby"]]),
    );
    const a = player(catalog, "a", owns, { chromas: four });
    for (const outcome of solved(
      { players: [a], slots: slotsWith(five("a")), mode: "chroma", toggles: { withinReach: true } },
      10,
    )) {
      const bought = outcome.slots.find((slot) => slot.selectedNeedsAcquire)!;
      expect(bought.selectedNeedLabel).toBe(`${skinOf(bought)!.displayName} (Ruby)`);
      expect(bought.selectedChromaName).toBeNull();
    }
  });

  it("fills a lore comp from the tag's champions", () => {
    const lore: LoreIndex = {
      tags: [{ id: "demacia", label: "Demacia", championIds: ["Garen", "Lux"] }],
      championIdsByTag: new Map([["demacia", ["Garen", "Lux", "Vi", "Jinx", "Leona"]]]),
    };
    for (const outcome of solved(
      { players: [everything], slots: slotsWith(five("all")), mode: "lore", lore },
      10,
    )) {
      expect(outcome.target.label).toBe("Demacia");
      expect(new Set(championsOf(outcome.slots))).toEqual(new Set(["Garen", "Lux", "Vi", "Jinx", "Leona"]));
      expect(outcome.filterPatch).toEqual({ selectedLoreTags: ["demacia"], loreText: "" });
    }
  });
});

describe("Random's refusals", () => {
  it.each<[string, Setup, RandomOutcome]>([
    [
      "no slot has a player",
      { players: [everything], slots: slotsWith([]) },
      {
        ok: false,
        code: "no-players",
        status: "Assign at least one player before randomizing.",
        toast: null,
      },
    ],
    [
      "Any Collection without any collection",
      { players: [everything], slots: slotsWith(["__any-friend"]) },
      {
        ok: false,
        code: "no-results",
        status:
          "No Results Found for the current assigned players and filters. Any Collection needs a friend's collection that is not already in another slot.",
        toast: "No Results Found",
      },
    ],
    [
      "nothing within reach",
      { players: [everything], slots: slotsWith(["all"]), toggles: { withinReach: true } },
      {
        ok: false,
        code: "no-results",
        status:
          "No Results Within Reach for the current assigned players and filters. Every skin line the players share is already complete without a purchase.",
        toast: "No Results Within Reach",
      },
    ],
    [
      "two players who own only the same champion's skins",
      {
        players: [player(catalog, "a", [id("Garen", 1)]), player(catalog, "b", [id("Garen", 2)])],
        slots: slotsWith(["a", "b"]),
      },
      {
        ok: false,
        code: "no-results",
        status:
          "No Results Found for the current assigned players and filters. No skin line is shared by the two players' collections.",
        toast: "No Results Found",
      },
    ],
  ])("%s", (_name, setup, expected) => {
    expect(runRandom(input(setup), Math.random)).toEqual(expected);
  });

  const a = (owned: readonly number[], shape = {}) =>
    player(catalog, "a", owned, { kind: "shared", ...shape });
  const b = (owned: readonly number[]) => player(catalog, "b", owned, { kind: "shared" });
  const arcade = skinsOf(1, CHAMPIONS);

  // The status names the first constraint that left nothing, after its fixed first sentence.
  it.each<[string, Setup, string]>([
    [
      "every collection is already in another slot",
      { players: [a(arcade), everything], slots: slotsWith(["a", "__any-friend"]) },
      "Any Collection needs a friend's collection that is not already in another slot.",
    ],
    [
      "two Any Collection slots and one friend",
      { players: [a(arcade)], slots: slotsWith(["__any-friend", "__any-friend"]) },
      "Any Collection needs a friend's collection that is not already in another slot.",
    ],
    [
      "a slot's mastery override no champion meets",
      {
        players: [a(arcade, { mastery: { 1: 3 } })],
        slots: slotsWith(five("a"), { 2: { masteryOverride: "7" } }),
      },
      "The filters leave no champion for slot 3.",
    ],
    [
      "a champion lock on a champion the player has no skin of",
      {
        players: [a(skinsOf(1, ["Garen", "LeeSin", "Ahri"]))],
        slots: slotsWith(five("a"), { 3: { championLockId: "Nami" } }),
      },
      "The filters leave no champion for slot 4.",
    ],
    [
      "a chosen rarity no skin has",
      { players: [everything], slots: slotsWith(five("all")), filters: { selectedRarities: ["kMythic"] } },
      "The filters leave no champion for slot 1.",
    ],
    [
      "five players who own Ruby skins but not their Ruby chromas",
      {
        players: ["a", "b", "c", "d", "e"].map((name, index) => player(catalog, name, [id(RUBY[index]!, 1)])),
        slots: slotsWith(["a", "b", "c", "d", "e"]),
        mode: "chroma",
      },
      "No chroma is shared by the five players' collections.",
    ],
    [
      "a line both players share only on one champion",
      { players: [a([id("Garen", 1)]), b([id("Garen", 1)])], slots: slotsWith(["a", "b"]) },
      "No skin line lets every slot take a different champion.",
    ],
    [
      "Within Reach when every line needs two purchases",
      { players: [a([]), b([])], slots: slotsWith(["a", "b"]), toggles: { withinReach: true } },
      "No skin line is exactly one purchase away.",
    ],
    [
      "Lore mode without lore tags",
      { players: [everything], slots: slotsWith(five("all")), mode: "lore" },
      "There are no lore tags to draw from.",
    ],
  ])("says why: %s", (_name, setup, reason) => {
    const outcome = runRandom(input(setup), Math.random);
    expect(outcome.ok).toBe(false);
    if (outcome.ok) return;
    const first = setup.toggles?.withinReach ? "No Results Within Reach" : "No Results Found";
    expect(outcome.status).toBe(`${first} for the current assigned players and filters. ${reason}`);
    expect(outcome.toast).toBe(first);
  });
});

function five<T>(value: T): T[] {
  return [value, value, value, value, value];
}
