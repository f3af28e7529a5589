import type { SkinRecord } from "../../catalog/catalogTypes";
import { fitsLane } from "../../catalog/skinQueries";
import { LANES } from "../../catalog/lanes";
import type { ModelPlayer } from "./compModelTypes";
import { eligibleOptions, targetSkins, type FilterRules } from "./randomOptions";
import { fixedRequest, freeRequest, pinnedRequest } from "./randomRequests";
import { randomSkinIndex } from "./randomSkinIndex";
import type { Catalog } from "../../catalog/catalogTypes";
import { randomEntries } from "./randomEntries";
import type { RandomEntry, RandomInput, RandomMode, RandomTarget } from "./randomTypes";

/*
 * Why Random found nothing: the first constraint, from the widest to the narrowest, that leaves
 * no comp. Worked out only after a press failed, so it costs a successful press nothing.
 */

const NOUN: Readonly<Record<RandomMode, { one: string; many: string }>> = {
  skin: { one: "skin line", many: "skin lines" },
  chroma: { one: "chroma", many: "chromas" },
  lore: { one: "lore tag", many: "lore tags" },
};
const NUMBER_WORDS = ["no", "one", "two", "three", "four", "five"];

export const NO_PLAYERS = "Assign at least one player before randomizing.";

function failureText(withinReach: boolean): string {
  return withinReach ? "No Results Within Reach" : "No Results Found";
}

/** The status keeps its fixed first sentence; the reason follows it. */
export function noResults(
  withinReach: boolean,
  reason: string,
): { ok: false; code: "no-results"; status: string; toast: string } {
  const text = failureText(withinReach);
  return {
    ok: false,
    code: "no-results",
    status: `${text} for the current assigned players and filters. ${reason}`,
    toast: text,
  };
}

export const ANY_COLLECTION_UNAVAILABLE =
  "Any Collection needs a friend's collection that is not already in another slot.";

/** Why a press has nothing to search, as Random and "Best comp" both say it. */
export interface PressRefusal {
  readonly ok: false;
  readonly code: "no-players" | "no-results";
  readonly status: string;
  readonly toast: string | null;
}

/**
 * The entries a press searches, or its refusal before any search: no catalog or no slot with a
 * player, or "Any Collection" slots without any collection to draw from.
 */
export function pressEntries(
  input: RandomInput,
): { readonly ok: true; readonly catalog: Catalog; readonly entries: RandomEntry[] } | PressRefusal {
  const { catalog, filters, toggles } = input;
  if (!catalog) return { ok: false, code: "no-players", status: NO_PLAYERS, toast: null };
  const entries = randomEntries(
    input.slots,
    input.players,
    catalog,
    filters,
    toggles,
    input.effectiveChampionLocks,
  );
  if (entries.length === 0) return { ok: false, code: "no-players", status: NO_PLAYERS, toast: null };
  const anyCollection = input.players.some((player) => player.kind === "self" || player.kind === "shared");
  if (!anyCollection && entries.some((entry) => entry.isAnyFriend)) {
    return noResults(toggles.withinReach, ANY_COLLECTION_UNAVAILABLE);
  }
  return { ok: true, catalog, entries };
}

/** Whether every "Any Collection" slot can still get a collection of its own. */
export function anyCollectionsAvailable(entries: readonly RandomEntry[]): boolean {
  const anyFriend = entries.filter((entry) => entry.isAnyFriend);
  const offered = new Set(anyFriend.flatMap((entry) => entry.candidates.map((player) => player.id)));
  return anyFriend.every((entry) => entry.candidates.length > 0) && anyFriend.length <= offered.size;
}

/** Slot number (1–5) of an entry, as the slot cards count. */
function slotNumber(entry: RandomEntry): number {
  return LANES.indexOf(entry.lane) + 1;
}

/**
 * Whether some candidate player of the entry has an option among `skins`, asked the way the
 * search asks: in its own lane with lanes locked or when it is pinned there, in any lane else.
 */
function entryHasOption(
  input: RandomInput,
  rules: FilterRules,
  entry: RandomEntry,
  target: RandomTarget,
  skins: readonly SkinRecord[],
  allowPurchase: boolean,
): boolean {
  const pinned = entry.lockedPick !== null || entry.laneLocked;
  const request = input.toggles.lockLanes
    ? fixedRequest(entry, input)
    : pinned
      ? pinnedRequest(entry, input)
      : freeRequest(entry, null, input);
  return entry.candidates.some(
    (player: ModelPlayer) =>
      eligibleOptions(rules, target, skins, player, { ...request, allowPurchase }).length > 0,
  );
}

/** The non-base skins every filter of the bar lets through, whatever the target. */
function filteredSkins(rules: FilterRules): SkinRecord[] {
  return randomSkinIndex(rules.catalog).nonBase.filter(
    (skin) =>
      (rules.chosenThemes.length === 0 || skin.themes.some((theme) => rules.chosenThemes.includes(theme))) &&
      (rules.chosenChromas.length === 0 ||
        rules.chosenChromas.some((chroma) => skin.commonChromas.includes(chroma))) &&
      (!rules.loreChampionIds || rules.loreChampionIds.has(skin.championId)) &&
      (rules.chosenRarities.size === 0 || rules.chosenRarities.has(skin.rarity)) &&
      fitsLane(rules.catalog, skin, rules.roleLane),
  );
}

function playersWord(count: number): string {
  return count === 1 ? "the player's collection" : `the ${NUMBER_WORDS[count] ?? count} players' collections`;
}

/** One target as Random searched it, and whether it was passed over as complete already. */
export interface SearchedTarget {
  readonly target: RandomTarget;
  /** With Within Reach: the comp needs no purchase, so it was passed over. */
  readonly completeWithoutPurchase: boolean;
}

/** The sentence that says why nothing was found. */
export function noResultsReason(
  input: RandomInput,
  rules: FilterRules,
  entries: readonly RandomEntry[],
  searched: readonly SearchedTarget[],
): string {
  const allowPurchase = input.toggles.withinReach;
  const noun = NOUN[input.mode];
  if (!anyCollectionsAvailable(entries)) return ANY_COLLECTION_UNAVAILABLE;

  // Whatever the target: the filters, the lanes, the locks and the collection of each slot.
  const anyTarget: RandomTarget = { mode: "skin", id: "", label: "" };
  const everySkin = filteredSkins(rules);
  const stuck = entries.find(
    (entry) => !entryHasOption(input, rules, entry, anyTarget, everySkin, allowPurchase),
  );
  if (stuck) return `The filters leave no champion for slot ${slotNumber(stuck)}.`;

  if (searched.length === 0) return `There are no ${noun.many} to draw from.`;
  const shared = searched.filter(({ target }) => {
    const skins = targetSkins(rules, target);
    return entries.every((entry) => entryHasOption(input, rules, entry, target, skins, allowPurchase));
  });
  if (shared.length > 0 && shared.every((item) => item.completeWithoutPurchase)) {
    return `Every ${noun.one} the players share is already complete without a purchase.`;
  }
  if (shared.length === 0) return `No ${noun.one} is shared by ${playersWord(entries.length)}.`;
  if (allowPurchase) return `No ${noun.one} is exactly one purchase away.`;
  return `No ${noun.one} lets every slot take a different champion.`;
}
