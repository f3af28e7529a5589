// @vitest-environment node
import { beforeAll, describe, expect, it } from "vitest";
import { buildCatalog } from "../../catalog/buildCatalog";
import type { Catalog } from "../../catalog/catalogTypes";
import { REAL_MIRROR, hasMirror, readMirrorSources } from "../../catalog/testing/mirrorFiles.mjs";
import { generatedPlayers, storeListOf } from "../bench/generatedCollections.mjs";
import { seeded } from "../bench/seededRandom.mjs";
import { bestComps } from "./bestComp";
import type { BestComp } from "./bestCompTypes";
import type { ModelToggles } from "./compModelTypes";
import { pairings } from "./pairings";
import { ALL_PLAYER, type Player } from "./players";
import { solveTarget } from "./random";
import { applyPlacements } from "./randomApply";
import { randomEntries } from "./randomEntries";
import { filterRules } from "./randomOptions";
import { randomTargets } from "./randomTargets";
import type { RandomInput } from "./randomTypes";
import { dravolinRating } from "./rating";
import { bruteForceComps, type BruteComp } from "./testing/bruteForceComps";
import { lineTopFiveBest } from "./testing/lineTopFive";
import { noFilters, slotsWith, toggles } from "./testing/smallCatalog";

const DRAWS = 10_000;

/**
 * The best score of `DRAWS` seeded Random draws. A press of Random solves every target and
 * draws one of the solvable ones uniformly; drawing the target first and then solving only it
 * gives the same comps with the same chances, at a fraction of the cost.
 */
function bestRandomScore(input: RandomInput, seed: number): number {
  const catalog = input.catalog!;
  const random = seeded(seed);
  const rules = { ...filterRules(input, catalog), random };
  const entries = randomEntries(input.slots, input.players, catalog, input.filters, input.toggles);
  const targets = randomTargets(input.mode, catalog, null, input.filters, input.hideLegacyFromRandom);
  const solvable = targets.filter((target) => solveTarget(input, rules, entries, target, false));
  let best = -1;
  for (let draw = 0; draw < DRAWS; draw += 1) {
    const target = solvable[Math.floor(random() * solvable.length)]!;
    const placements = solveTarget(input, rules, entries, target, false)!;
    const slots = applyPlacements(input.slots, placements, [], input.toggles.lockLanes);
    best = Math.max(best, dravolinRating(pairings(slots, input.players, catalog), catalog)!.score);
  }
  return best;
}

describe.skipIf(!hasMirror(REAL_MIRROR))("Best comp on the real game data", () => {
  // Vitest collects a skipped suite too, so the mirror is read only once the tests run.
  let catalog: Catalog;
  let five: Player[];
  beforeAll(() => {
    catalog = buildCatalog(readMirrorSources(REAL_MIRROR), { ddragonUrl: "https://dd.example" });
    five = generatedPlayers(catalog, 11, [400, 575, 750, 925, 1100]).players;
  });

  const setups: [string, () => RandomInput][] = [
    [
      "five players of 400–1,100 skins, Lane Fit",
      () => input(five, slotsWith(five.map((p) => p.id)), { laneFit: true }),
    ],
    ["five players, lanes free", () => input(five, slotsWith(five.map((p) => p.id)), { lockLanes: false })],
    [
      "All Skins in every slot",
      () => input([ALL_PLAYER], slotsWith(["all", "all", "all", "all", "all"]), {}),
    ],
  ];
  function input(
    players: Player[],
    slots: RandomInput["slots"],
    changes: Partial<ModelToggles>,
  ): RandomInput {
    return {
      catalog,
      slots: [...slots],
      players,
      filters: noFilters(),
      toggles: toggles(changes),
      mode: "skin",
      hideLegacyFromRandom: true,
      storeList: storeListOf(catalog),
      loreIndex: null,
    };
  }

  it.each(setups)("%s: the best score is never below the best of 10,000 Random draws", (_name, make) => {
    const setup = make();
    const outcome = bestComps(setup);
    if (!outcome.ok) throw new Error(outcome.status);
    expect(outcome.comps[0]!.score).toBeGreaterThanOrEqual(bestRandomScore(setup, 29));
  });

  it("five players of 150–350 skins: the first three comps are those of trying every comp", () => {
    // Larger collections leave tens of millions of comps to try; these leave a few hundred thousand.
    const players = generatedPlayers(catalog, 11, [150, 200, 250, 300, 350]).players;
    const setup = input(players, slotsWith(players.map((p) => p.id)), { laneFit: true });
    const expected = bruteForceComps(setup, 3);
    const outcome = bestComps(setup);
    if (!outcome.ok) throw new Error(outcome.status);
    expect(outcome.comps.slice(0, 3).map(named)).toEqual(expected.map(named));
  });

  it("All Skins in every slot: the best comp takes, in the best line, its five best-rated champions", () => {
    // Nobody has mastery and any champion may take any slot, so a line's best comp is 50 for
    // synergy plus its five champions of the highest rarity points (each at its best skin).
    const setup = setups[2]![1]();
    const best = lineTopFiveBest(catalog, setup.filters, true);
    const outcome = bestComps(setup);
    if (!outcome.ok) throw new Error(outcome.status);
    expect(outcome.comps[0]!.score).toBe(best);
    const scores = outcome.comps.map((comp) => comp.score);
    expect(scores).toEqual([...scores].sort((a, b) => b - a));
  });
});

/** A comp as both lists name it. */
function named(comp: BestComp | BruteComp) {
  return {
    target: comp.target.id,
    score: comp.score,
    picks:
      "placements" in comp
        ? comp.picks
        : comp.picks.map(
            ({ placement: p }) => `${p.player.id} ${p.option.skin.id} ${p.lane} ${p.option.chromaName ?? ""}`,
          ),
  };
}
