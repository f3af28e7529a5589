import { describe, expect, it } from "vitest";
import { LANES, type Lane } from "../../catalog/lanes";
import { seeded } from "../bench/seededRandom.mjs";
import { completionCheck, type Claim, type Taken } from "./randomCompletion";
import { planTarget } from "./random";
import { randomEntries } from "./randomEntries";
import { filterRules } from "./randomOptions";
import { randomTargets } from "./randomTargets";
import type { Placement, RandomInput } from "./randomTypes";
import { bruteForceComps } from "./testing/bruteForceComps";
import { generatedCatalog, generatedPlayer } from "./testing/generatedCatalog";
import { noFilters, slotsWith, toggles } from "./testing/smallCatalog";

type Random = () => number;

const pick = <T>(items: readonly T[], random: Random): T => items[Math.floor(random() * items.length)]!;

/** Entries' claims drawn from a seed: few champions and players, so that clashes are common. */
function drawnClaims(random: Random, lanesMove: boolean): { claims: Claim[][]; anyFriend: boolean[] } {
  const entries = 2 + Math.floor(random() * 4);
  const champions = ["A", "B", "C", "D", "E", "F"].slice(0, entries + Math.floor(random() * 3));
  const players = ["p", "q", "r"].slice(0, 1 + Math.floor(random() * 3));
  const anyFriend = Array.from({ length: entries }, () => random() < 0.4);
  const claims = anyFriend.map((isAny) =>
    Array.from({ length: Math.floor(random() * 5) }, () => ({
      lanes: lanesMove ? [...new Set([pick(LANES, random), pick(LANES, random)])] : null,
      championId: pick(champions, random),
      cost: random() < 0.3 ? 1 : 0,
      playerId: isAny ? pick(players, random) : null,
    })),
  );
  return { claims, anyFriend };
}

/** Tries every combination of one claim and one of its lanes per entry. */
function bruteForce(claims: readonly (readonly Claim[])[], budget: number, taken: Taken): boolean {
  const champions = new Set(taken.champions);
  const lanes = new Set<Lane>(taken.lanes);
  const players = new Set(taken.players);
  const walk = (depth: number, spent: number): boolean => {
    if (depth === claims.length) return spent === budget;
    return claims[depth]!.some((claim) => {
      if (champions.has(claim.championId) || spent + claim.cost > budget) return false;
      if (claim.playerId !== null && players.has(claim.playerId)) return false;
      return (claim.lanes ?? [null]).some((lane) => {
        if (lane && lanes.has(lane)) return false;
        champions.add(claim.championId);
        if (lane) lanes.add(lane);
        if (claim.playerId !== null) players.add(claim.playerId);
        const found = walk(depth + 1, spent + claim.cost);
        if (claim.playerId !== null) players.delete(claim.playerId);
        if (lane) lanes.delete(lane);
        champions.delete(claim.championId);
        return found;
      });
    });
  };
  return walk(0, taken.purchases);
}

const NOTHING: Taken = { champions: new Set(), lanes: new Set(), players: new Set(), purchases: 0 };

describe("Whether the entries left can be placed", () => {
  it.each([
    ["every slot its own lane", false],
    ["players moving between lanes", true],
  ])("agrees with trying every combination: %s", (_name, lanesMove) => {
    const random = seeded(lanesMove ? 7 : 3);
    let completable = 0;
    for (let round = 0; round < 400; round += 1) {
      const { claims } = drawnClaims(random, lanesMove);
      const budget = random() < 0.5 ? 0 : 1;
      expect(
        completionCheck(claims, budget).canComplete(0, NOTHING),
        JSON.stringify({ claims, budget }),
      ).toBe(bruteForce(claims, budget, NOTHING));
      // Part-way: the first entry placed by the caller, or one player held by an entry outside.
      const first = claims[0]![0];
      if (first) {
        const lane = first.lanes?.[0];
        const taken: Taken = {
          champions: new Set([first.championId]),
          lanes: new Set(lane ? [lane] : []),
          players: new Set(first.playerId ? [first.playerId] : []),
          purchases: first.cost,
        };
        expect(completionCheck(claims, budget).canComplete(1, taken)).toBe(
          bruteForce(claims.slice(1), budget, taken),
        );
      }
      const held: Taken = { ...NOTHING, players: new Set(["p"]) };
      const rest = claims.slice(1);
      expect(completionCheck(rest, budget, 1).canComplete(0, held)).toBe(bruteForce(rest, budget, held));
      if (bruteForce(claims, budget, NOTHING)) completable += 1;
    }
    // Both answers are well represented.
    expect(completable).toBeGreaterThan(60);
    expect(completable).toBeLessThan(340);
  });

  it("counts a pick offered by more players than the others can hold as always open", () => {
    // Two "Any Collection" entries; the second can only field B through p. The first fields A
    // through p or q: it must take q, which the check has to leave possible.
    const claims: Claim[][] = [
      [
        { lanes: null, championId: "A", cost: 0, playerId: "p" },
        { lanes: null, championId: "A", cost: 0, playerId: "q" },
      ],
      [{ lanes: null, championId: "B", cost: 0, playerId: "p" }],
    ];
    expect(completionCheck(claims, 0).canComplete(0, NOTHING)).toBe(true);
    // With q held outside, both need p.
    const held: Taken = { ...NOTHING, players: new Set(["q"]) };
    expect(completionCheck(claims, 0, 1).canComplete(0, held)).toBe(false);
  });
});

/** A generated catalog and players from one seed. */
function generatedInput(seed: number, shape: "locked" | "free" | "any" | "reach"): RandomInput {
  const random = seeded(seed);
  const catalog = generatedCatalog(random, 8);
  const players = ["a", "b", "c"].map((id) => generatedPlayer(catalog, id, random, 0.55));
  const sources =
    shape === "any" ? ["a", "__any-friend", "b", "__any-friend", null] : ["a", "a", "b", "c", "a"];
  return {
    catalog,
    slots: slotsWith(sources),
    players,
    filters: noFilters(),
    toggles: toggles({
      lockLanes: shape !== "free",
      withinReach: shape === "reach",
      laneFit: random() < 0.5,
    }),
    mode: "skin",
    hideLegacyFromRandom: false,
    storeList: null,
    loreIndex: null,
  };
}

const valid = (placements: readonly Placement[], budget: number) =>
  new Set(placements.map((p) => p.option.skin.championId)).size === placements.length &&
  new Set(placements.map((p) => p.lane)).size === placements.length &&
  placements.filter((p) => p.option.needsAcquire).length === budget;

describe("Random's targets", () => {
  it.each(
    (["locked", "free", "any", "reach"] as const).flatMap((shape) =>
      [1, 2, 3, 4, 5, 6].map((seed) => [shape, seed] as const),
    ),
  )("are those with a comp, and each draws a valid one: %s lanes (seed %i)", (shape, seed) => {
    const input = generatedInput(seed, shape);
    const catalog = input.catalog!;
    const entries = randomEntries(input.slots, input.players, catalog, input.filters, input.toggles);
    const rules = { ...filterRules(input, catalog), random: seeded(seed + 100) };
    const budget = input.toggles.withinReach ? 1 : 0;
    const withComps = new Set(bruteForceComps(input).map((comp) => comp.target.id));
    for (const target of randomTargets("skin", catalog, null, input.filters, false)) {
      const complete = planTarget(input, rules, entries, target, false) !== null;
      const plan = input.toggles.withinReach
        ? complete
          ? null
          : planTarget(input, rules, entries, target, true)
        : planTarget(input, rules, entries, target, false);
      expect(plan !== null, target.id).toBe(withComps.has(target.id));
      if (plan) expect(valid(plan.solve()!, budget)).toBe(true);
    }
  });
});
