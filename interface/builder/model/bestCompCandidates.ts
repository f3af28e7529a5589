import type { Catalog, SkinRecord } from "../../catalog/catalogTypes";
import { LANES, type Lane } from "../../catalog/lanes";
import { fitsLane, formIndex } from "../../catalog/skinQueries";
import { targetRows, type TargetRows } from "./bestCompRows";
import type { Candidate } from "./bestCompTypes";
import type { ModelPlayer } from "./compModelTypes";
import { masteryLevel } from "./ownership";
import { masteryPoints, ratedThemes, rarityPoints } from "./rating";
import { eligibleOptions, type FilterRules } from "./randomOptions";
import { fixedRequest, flexibleSplit, freeRequest, pinnedRequest, type EntryRequest } from "./randomRequests";
import type { RandomEntry, RandomInput, RandomOption, RandomTarget } from "./randomTypes";

/** Points in thousandths: every rating step is a multiple of 0.05, so sums stay exact. */
export function milli(points: number): number {
  return Math.round(points * 1000);
}

/** A skin with forms is rated, and shown, in its highest form: no earlier form rates higher. */
export function highestForm(skin: Pick<SkinRecord, "forms">): number | null {
  return formIndex(skin, skin.forms.length - 1) ?? null;
}

/** What a pick's skin brings whoever wears it, worked out once per catalog. */
interface SkinFacts {
  readonly order: number;
  readonly champion: number;
  readonly rarity: number;
  readonly themes: readonly string[];
}

const skinFacts = new WeakMap<object, ReadonlyMap<number, SkinFacts>>();

function factsOf(catalog: Pick<Catalog, "skins" | "champions">): ReadonlyMap<number, SkinFacts> {
  let facts = skinFacts.get(catalog.skins);
  if (!facts) {
    const champions = new Map(catalog.champions.map((champion, index) => [champion.id, index]));
    facts = new Map(
      catalog.skins.map((skin, order) => [
        skin.id,
        {
          order,
          champion: champions.get(skin.championId) ?? -1,
          rarity: milli(rarityPoints(skin, highestForm(skin))),
          themes: ratedThemes(skin),
        },
      ]),
    );
    skinFacts.set(catalog.skins, facts);
  }
  return facts;
}

const masteryByPlayer = new WeakMap<object, Map<number, number>>();

/** A player's mastery points on a skin's champion, in thousandths. */
function masteryOf(player: ModelPlayer, skin: SkinRecord): number {
  let known = masteryByPlayer.get(player);
  if (!known) masteryByPlayer.set(player, (known = new Map()));
  let points = known.get(skin.championKey);
  if (points === undefined)
    known.set(skin.championKey, (points = milli(masteryPoints(masteryLevel(player, skin)))));
  return points;
}

/** What a press's searches share: its input, rules and entries, and a number per player. */
export interface PressContext {
  readonly input: RandomInput;
  readonly rules: FilterRules;
  readonly entries: readonly RandomEntry[];
  readonly playerNumbers: ReadonlyMap<string, number>;
}

export function pressContext(
  input: RandomInput,
  rules: FilterRules,
  entries: readonly RandomEntry[],
): PressContext {
  const playerNumbers = new Map<string, number>();
  for (const entry of entries)
    for (const player of entry.candidates)
      if (!playerNumbers.has(player.id)) playerNumbers.set(player.id, playerNumbers.size);
  return { input, rules, entries, playerNumbers };
}

/**
 * Every pick each entry could take for a target: the options Random's own rules give each of the
 * entry's players, in each lane the entry may play, as the search's rows (see bestCompRows).
 * Each row's picks come heaviest first, in slot order on equal weight. Null when some entry has
 * none.
 */
export function targetCandidates(
  context: PressContext,
  target: RandomTarget,
  skins: readonly SkinRecord[],
  allowPurchase: boolean,
): TargetRows | null {
  const { input, rules, entries, playerNumbers } = context;
  const facts = factsOf(rules.catalog);
  const skinCount = rules.catalog.skins.length;
  // Slots drawing from the same player with the same request (lanes locked without Lane Fit,
  // say) get the same options: each is worked out once.
  const known = new Map<string, readonly RandomOption[]>();
  const options = (player: ModelPlayer, request: EntryRequest): readonly RandomOption[] => {
    if (request.lockedPick)
      return eligibleOptions(rules, target, skins, player, { ...request, allowPurchase });
    const key = `${player.id}\u0000${request.laneRequirement ?? ""}\u0000${request.masteryFilter}\u0000${request.laneEnforced}`;
    let found = known.get(key);
    if (!found)
      known.set(key, (found = eligibleOptions(rules, target, skins, player, { ...request, allowPurchase })));
    return found;
  };

  const candidatesOf = (
    entry: RandomEntry,
    each: (player: ModelPlayer, add: (option: RandomOption, lanes: number) => void) => void,
  ): Candidate[] => {
    const players = entry.candidates.length;
    const laneStep = skinCount * players;
    const result: Candidate[] = [];
    entry.candidates.forEach((player, playerIndex) =>
      each(player, (option, lanes) => {
        const skin = option.skin;
        const fact = facts.get(skin.id)!;
        const mastery = masteryOf(player, skin);
        const firstLane = 31 - Math.clz32(lanes & -lanes);
        result.push({
          player,
          option,
          lanes,
          lane: LANES[firstLane]!,
          championId: skin.championId,
          champion: fact.champion,
          playerNumber: playerNumbers.get(player.id)!,
          cost: option.needsAcquire ? 1 : 0,
          rarity: fact.rarity,
          mastery,
          weight: fact.rarity + mastery,
          themes: fact.themes,
          order: firstLane * laneStep + fact.order * players + playerIndex,
          laneStep,
        });
      }),
    );
    return result.sort((a, b) => b.weight - a.weight || a.order - b.order);
  };

  const laneBit = (lane: Lane) => 1 << LANES.indexOf(lane);
  const entryCandidates = (entry: RandomEntry): Candidate[] => {
    if (input.toggles.lockLanes) {
      return candidatesOf(entry, (player, add) => {
        for (const option of options(player, fixedRequest(entry, input))) add(option, laneBit(entry.lane));
      });
    }
    if (split.pinned.includes(entry)) {
      return candidatesOf(entry, (player, add) => {
        for (const option of options(player, pinnedRequest(entry, input))) add(option, laneBit(entry.lane));
      });
    }
    return candidatesOf(entry, (player, add) => {
      // Every lane offers the same skins but for the lane requirement: one pick per skin, open
      // to each lane it fits.
      const all = options(player, freeRequest(entry, null, input));
      const lanes = new Map<RandomOption, number>();
      for (const lane of split.lanesInPlay) {
        const requirement = freeRequest(entry, lane, input).laneRequirement;
        for (const option of all)
          if (fitsLane(rules.catalog, option.skin, requirement))
            lanes.set(option, (lanes.get(option) ?? 0) | laneBit(lane));
      }
      for (const [option, bits] of lanes) add(option, bits);
    });
  };
  const split = flexibleSplit(entries);
  const result: Candidate[][] = [];
  for (const entry of entries) {
    const picks = entryCandidates(entry);
    // One entry without a pick leaves the target without a comp; the others need not be asked.
    if (picks.length === 0) return null;
    result.push(picks);
  }
  const ownLanes = entries.map((entry) => input.toggles.lockLanes || split.pinned.includes(entry));
  return targetRows(entries, result, ownLanes);
}

/**
 * The most the picks of any comp of a target can add up to (rarity plus mastery, thousandths),
 * known before its picks are worked out: each entry takes a distinct champion, and no pick on a
 * champion weighs more than its best skin among `skins` plus the most mastery any player in the
 * press has on it. Ownership, lanes and filters are left out, which only loosens it.
 */
export function targetCeiling(context: PressContext, skins: readonly SkinRecord[]): number {
  const facts = factsOf(context.rules.catalog);
  const players = new Set(context.entries.flatMap((entry) => entry.candidates));
  const byChampion = new Map<number, number>();
  for (const skin of skins) {
    let mastery = 0;
    for (const player of players) mastery = Math.max(mastery, masteryOf(player, skin));
    const weight = facts.get(skin.id)!.rarity + mastery;
    byChampion.set(skin.championKey, Math.max(weight, byChampion.get(skin.championKey) ?? 0));
  }
  const heaviest = [...byChampion.values()].sort((a, b) => b - a).slice(0, context.entries.length);
  return heaviest.reduce((sum, weight) => sum + weight, 0);
}
