// The board the builder's benchmarks search: no filters, Dravolinistic Only with Lane Fit and
// lanes locked, and slots drawing from the given sources ("" leaves a slot empty).
import { emptySlots } from "../model/slotRecord.ts";

export const BENCH_FILTERS = {
  selectedThemes: [],
  selectedRarities: [],
  selectedLoreTags: [],
  selectedChromas: [],
  mastery: "",
  lane: "",
};

export const BENCH_TOGGLES = { dravolinisticOnly: true, withinReach: false, laneFit: true, lockLanes: true };

const slotsFor = (sources) =>
  emptySlots().map((slot, index) => ({ ...slot, sourceId: sources[index] ?? "" }));

/** Five players in the five slots, and the two "Any Collection" slots among three of them. */
export const fivePlayerSlots = (players) => slotsFor(players.map((player) => player.id));
export const ANY_COLLECTION_SLOTS = slotsFor(["self", "__any-friend", "p2", "__any-friend", "p4"]);
