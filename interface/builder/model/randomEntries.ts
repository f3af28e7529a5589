import type { Catalog } from "../../catalog/catalogTypes";
import { LANES } from "../../catalog/lanes";
import type { ModelFilters, ModelPlayer, ModelToggles } from "./compModelTypes";
import { isLaneLocked, slotMasteryFilter } from "./filterRecord";
import { ANY_FRIEND_ID, collectionPlayersByName } from "./players";
import type { SlotRecord } from "./slotRecord";
import type { LockedPick, RandomEntry } from "./randomTypes";

/**
 * What a slot keeps through Random: a locked skin, or the champion it is locked to (typed
 * champion text included). A locked skin decides the champion even over a champion lock.
 */
export function lockedPickOf(
  slot: SlotRecord,
  championLockId: string | null,
  catalog: Pick<Catalog, "skinById">,
): LockedPick | null {
  const skinLocked = slot.lockSkin && slot.selectedSkinId !== null;
  if (!championLockId && !skinLocked) return null;
  const skin = slot.selectedSkinId === null ? null : (catalog.skinById.get(slot.selectedSkinId) ?? null);
  return {
    skin,
    lockedSkinId: skinLocked ? slot.selectedSkinId : null,
    championId: skinLocked ? (skin?.championId ?? null) : (championLockId ?? skin?.championId ?? null),
    lockSkin: skinLocked,
    overridesLaneRole: championLockId !== null && championLockId !== "",
  };
}

/**
 * The slots Random fills, in slot order: every slot with an existing player or "Any
 * Collection". An "Any Collection" slot may become any self or shared player that no other
 * slot names explicitly.
 */
export function randomEntries(
  slots: readonly SlotRecord[],
  players: readonly ModelPlayer[],
  catalog: Pick<Catalog, "skinById">,
  filters: Pick<ModelFilters, "mastery">,
  toggles: ModelToggles,
  effectiveChampionLocks: Readonly<Record<string, string | null>> = {},
): RandomEntry[] {
  const byId = new Map(players.map((player) => [player.id, player]));
  const collections = collectionPlayersByName(players);
  const entries: RandomEntry[] = [];
  slots.forEach((slot, position) => {
    const lane = LANES[position];
    if (!lane) return;
    const isAnyFriend = slot.sourceId === ANY_FRIEND_ID;
    const player = isAnyFriend ? null : byId.get(slot.sourceId);
    if (!isAnyFriend && !player) return;
    const candidates = player
      ? [player]
      : collections.filter((candidate) =>
          slots.every((other) => other === slot || other.sourceId !== candidate.id),
        );
    const championLockId = Object.hasOwn(effectiveChampionLocks, slot.id)
      ? (effectiveChampionLocks[slot.id] ?? null)
      : slot.championLockId;
    entries.push({
      slotId: slot.id,
      slot,
      player: player ?? null,
      lane,
      isAnyFriend,
      candidates,
      lockedPick: lockedPickOf(slot, championLockId || null, catalog),
      laneLocked: isLaneLocked(slot, toggles),
      masteryFilter: slotMasteryFilter(slot, filters),
    });
  });
  return entries;
}
