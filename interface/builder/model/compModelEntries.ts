import { LANES, type Lane } from "../../catalog/lanes";
import {
  ANY_FRIEND_ID,
  type ModelEntry,
  type ModelFilters,
  type ModelPlayer,
  type ModelSlot,
  type ModelToggles,
} from "./compModelTypes";

/**
 * The slots that take part in the comp, in lane order: those with an existing player, and
 * "Any Collection" slots once Random has resolved them to one. An unresolved "Any Collection"
 * slot stands for nobody yet, so it constrains nothing.
 */
export function compEntries(slots: readonly ModelSlot[], players: readonly ModelPlayer[]): ModelEntry[] {
  const byId = new Map(players.map((player) => [player.id, player]));
  const entries: ModelEntry[] = [];
  slots.forEach((slot, position) => {
    const lane = LANES[position];
    if (!lane) return;
    const playerId = slot.sourceId === ANY_FRIEND_ID ? slot.resolvedSourceId : slot.sourceId;
    const player = playerId ? byId.get(playerId) : undefined;
    if (player) entries.push({ slotId: slot.id, slot, player, lane });
  });
  return entries;
}

/**
 * The lane an entry's champion must be played in: the Role filter's lane for everyone;
 * otherwise the entry's own lane when Lane Fit is on or the slot asks for fit.
 */
export function laneConstraint(
  entry: Pick<ModelEntry, "lane" | "slot">,
  filters: Pick<ModelFilters, "lane">,
  toggles: Pick<ModelToggles, "laneFit">,
): Lane | null {
  if (filters.lane) return filters.lane;
  return toggles.laneFit || entry.slot.requireFit ? entry.lane : null;
}
