import { compareText } from "../../../catalog/compareText";
import type { Catalog } from "../../../catalog/catalogTypes";
import { LANES, type Lane } from "../../../catalog/lanes";
import { formIndex } from "../../../catalog/skinQueries";
import { masteryLevel } from "../ownership";
import { randomEntries } from "../randomEntries";
import { eligibleOptions, filterRules, targetSkins } from "../randomOptions";
import { fixedRequest, flexibleSplit, freeRequest, pinnedRequest } from "../randomRequests";
import { randomTargets } from "../randomTargets";
import type { Placement, RandomEntry, RandomInput, RandomTarget } from "../randomTypes";
import {
  dravolinRating,
  masteryPoints,
  rarityPoints,
  roundHalfUp,
  skinSynergyPoints,
  themeCounts,
} from "../rating";

/** One comp found by trying every combination, rated the way the badge rates the filled slots. */
export interface BruteComp {
  readonly target: RandomTarget;
  readonly placements: readonly Placement[];
  readonly score: number;
  readonly rarity: number;
  readonly mastery: number;
  /** Per entry: player, skin, lane. */
  readonly picks: readonly string[];
}

/** Every pick of an entry, asked of Random's own option rules lane by lane. */
function picksOf(
  input: RandomInput,
  catalog: Catalog,
  entries: readonly RandomEntry[],
  target: RandomTarget,
  allowPurchase: boolean,
): { placement: Placement; order: number[] }[][] {
  const rules = filterRules(input, catalog);
  const skins = targetSkins(rules, target);
  const { pinned, lanesInPlay } = flexibleSplit(entries);
  return entries.map((entry) => {
    const requests: [Lane, ReturnType<typeof fixedRequest>][] = input.toggles.lockLanes
      ? [[entry.lane, fixedRequest(entry, input)]]
      : pinned.includes(entry)
        ? [[entry.lane, pinnedRequest(entry, input)]]
        : lanesInPlay.map((lane) => [lane, freeRequest(entry, lane, input)]);
    return requests.flatMap(([lane, request]) =>
      entry.candidates.flatMap((player, playerIndex) =>
        eligibleOptions(rules, target, skins, player, { ...request, allowPurchase }).map((option) => ({
          placement: { entry, player, option, lane },
          order: [LANES.indexOf(lane), catalog.skins.indexOf(option.skin), playerIndex],
        })),
      ),
    );
  });
}

type Pick = { placement: Placement; order: number[] };

/** Every valid combination: distinct champions and lanes, distinct "Any Collection" players. */
function combinations(picks: ReturnType<typeof picksOf>, budget: number, each: (comp: Pick[]) => void): void {
  const chosen: Pick[] = [];
  const walk = (depth: number) => {
    if (depth === picks.length) {
      const cost = chosen.filter((pick) => pick.placement.option.needsAcquire).length;
      if (cost === budget) each([...chosen]);
      return;
    }
    for (const pick of picks[depth]!) {
      const { placement } = pick;
      const clash = chosen.some(
        ({ placement: other }) =>
          other.option.skin.championId === placement.option.skin.championId ||
          other.lane === placement.lane ||
          (other.entry.isAnyFriend && placement.entry.isAnyFriend && other.player.id === placement.player.id),
      );
      if (clash) continue;
      chosen.push(pick);
      walk(depth + 1);
      chosen.pop();
    }
  };
  walk(0);
}

function exists(picks: ReturnType<typeof picksOf>): boolean {
  let found = false;
  combinations(picks, 0, () => (found = true));
  return found;
}

/** The rating of the picks as the badge would give it once they fill the slots. */
function rate(catalog: Catalog, placements: readonly Placement[]) {
  const filled = placements.map((placement) => {
    const skin = placement.option.skin;
    return {
      positionIndex: LANES.indexOf(placement.lane),
      skinId: skin.id,
      skinFormIndex: formIndex(skin, skin.forms.length - 1) ?? null,
      championMasteryLevel: masteryLevel(placement.player, skin),
    };
  });
  const full = dravolinRating(filled, catalog);
  if (full) return { score: full.score, rarity: full.rarityPoints, mastery: full.masteryPoints };
  // Fewer than five players: the same points over the picks there are.
  const skins = filled.map((pairing) => catalog.skinById.get(pairing.skinId)!);
  const counts = themeCounts(skins);
  let synergy = 0;
  let rarity = 0;
  let mastery = 0;
  filled.forEach((pairing, index) => {
    synergy += skinSynergyPoints(skins[index]!, counts);
    rarity += rarityPoints(skins[index]!, pairing.skinFormIndex);
    mastery += masteryPoints(pairing.championMasteryLevel);
  });
  return { score: Math.min(100, Math.max(0, roundHalfUp(synergy + rarity + mastery))), rarity, mastery };
}

const close = (a: number, b: number) => Math.abs(a - b) < 1e-6;

/**
 * Test-only: every comp Random would accept, found by trying every combination, rated through
 * the badge's rating, ranked like "Best comp" and kept once per distinct comp. Only the best
 * `keep` are returned, so that large cases need not hold every comp at once.
 */
export function bruteForceComps(input: RandomInput, keep = Number.POSITIVE_INFINITY): BruteComp[] {
  const catalog = input.catalog!;
  const entries = randomEntries(
    input.slots,
    input.players,
    catalog,
    input.filters,
    input.toggles,
    input.effectiveChampionLocks,
  );
  if (entries.length === 0) return [];
  const withinReach = input.toggles.withinReach;
  type Found = BruteComp & { order: number[][] };
  const slotOrder = (a: number[][], b: number[][]) => {
    for (let i = 0; i < a.length; i += 1)
      for (let j = 0; j < 3; j += 1) if (a[i]![j] !== b[i]![j]) return a[i]![j]! - b[i]![j]!;
    return 0;
  };
  const ranked = (a: Found, b: Found) =>
    b.score - a.score ||
    (close(a.rarity, b.rarity) ? 0 : b.rarity - a.rarity) ||
    (close(a.mastery, b.mastery) ? 0 : b.mastery - a.mastery) ||
    compareText(a.target.label, b.target.label) ||
    slotOrder(a.order, b.order);
  const distinctBest = (comps: Found[]) => {
    comps.sort(ranked);
    const seen = new Set<string>();
    return comps
      .filter((comp) => {
        // The same players on the same skins and chromas, wherever they sit, are one comp.
        const key = comp.placements
          .map((p) => `${p.player.id} ${p.option.skin.id} ${p.option.chromaName ?? ""}`)
          .sort()
          .join("|");
        if (seen.has(key)) return false;
        seen.add(key);
        return true;
      })
      .slice(0, keep);
  };

  let all: Found[] = [];
  for (const target of randomTargets(
    input.mode,
    catalog,
    input.loreIndex,
    input.filters,
    input.hideLegacyFromRandom,
  )) {
    const complete = exists(picksOf(input, catalog, entries, target, false));
    if (withinReach && complete) continue;
    if (!withinReach && !complete) continue;
    combinations(picksOf(input, catalog, entries, target, withinReach), withinReach ? 1 : 0, (comp) => {
      const placements = comp.map((pick) => pick.placement);
      all.push({
        target,
        placements,
        ...rate(catalog, placements),
        picks: placements.map(
          (p) => `${p.player.id} ${p.option.skin.id} ${p.lane} ${p.option.chromaName ?? ""}`,
        ),
        order: comp.map((pick) => pick.order),
      });
      if (all.length > 20_000 && keep < 1000) all = distinctBest(all);
    });
  }
  return distinctBest(all);
}
