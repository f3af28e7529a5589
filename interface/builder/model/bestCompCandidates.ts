import type { Catalog, SkinRecord } from "../../catalog/catalogTypes";
import { LANES } from "../../catalog/lanes";
import { fitsLane, formIndex } from "../../catalog/skinQueries";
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

const skinOrders = new WeakMap<object, ReadonlyMap<number, number>>();

function skinOrder(catalog: Pick<Catalog, "skins">): ReadonlyMap<number, number> {
  let order = skinOrders.get(catalog.skins);
  if (!order) skinOrders.set(catalog.skins, (order = new Map(catalog.skins.map((skin, i) => [skin.id, i]))));
  return order;
}

/**
 * Every pick each entry could take for a target, in entry (slot) order: the options Random's
 * own rules give each of the entry's players, in each lane the entry may play.
 */
export function targetCandidates(
  input: RandomInput,
  rules: FilterRules,
  entries: readonly RandomEntry[],
  target: RandomTarget,
  skins: readonly SkinRecord[],
  allowPurchase: boolean,
): Candidate[][] {
  const order = skinOrder(rules.catalog);
  const skinCount = rules.catalog.skins.length;
  const options = (player: ModelPlayer, request: EntryRequest) =>
    eligibleOptions(rules, target, skins, player, { ...request, allowPurchase });

  const candidatesOf = (
    entry: RandomEntry,
    each: (player: ModelPlayer, add: (option: RandomOption, lane: (typeof LANES)[number]) => void) => void,
  ): Candidate[] => {
    const players = entry.candidates.length;
    const result: Candidate[] = [];
    entry.candidates.forEach((player, playerIndex) =>
      each(player, (option, lane) => {
        const skin = option.skin;
        result.push({
          player,
          option,
          lane,
          championId: skin.championId,
          cost: option.needsAcquire ? 1 : 0,
          rarity: milli(rarityPoints(skin, highestForm(skin))),
          mastery: milli(masteryPoints(masteryLevel(player, skin))),
          themes: ratedThemes(skin),
          order: (LANES.indexOf(lane) * skinCount + (order.get(skin.id) ?? 0)) * players + playerIndex,
        });
      }),
    );
    return result.sort((a, b) => a.order - b.order);
  };

  if (input.toggles.lockLanes) {
    return entries.map((entry) =>
      candidatesOf(entry, (player, add) => {
        for (const option of options(player, fixedRequest(entry, input))) add(option, entry.lane);
      }),
    );
  }
  const { pinned, lanesInPlay } = flexibleSplit(entries);
  return entries.map((entry) => {
    if (pinned.includes(entry)) {
      return candidatesOf(entry, (player, add) => {
        for (const option of options(player, pinnedRequest(entry, input))) add(option, entry.lane);
      });
    }
    return candidatesOf(entry, (player, add) => {
      // Every lane offers the same skins but for the lane requirement.
      const all = options(player, freeRequest(entry, null, input));
      for (const lane of lanesInPlay) {
        const requirement = freeRequest(entry, lane, input).laneRequirement;
        for (const option of all) if (fitsLane(rules.catalog, option.skin, requirement)) add(option, lane);
      }
    });
  });
}
