import type { Catalog, SkinRecord } from "../../catalog/catalogTypes";
import { championKeyOfSkin } from "../../catalog/skinIds";
import { formIndex } from "../../catalog/skinQueries";
import { type BuilderToggles, fitAvailable, isLaneLocked, laneLocksAvailable } from "./filterRecord";
import {
  type MasteryMode,
  encodeMastery,
  masteryFromText,
  masteryModeOf,
  masteryNumber,
} from "./masteryFilter";
import { ANY_FRIEND_ID } from "./players";
import { type SlotRecord, emptySlotWithId } from "./slotRecord";

/*
 * Operations on the five slots. Each returns a new list (the same list when nothing changes,
 * so the store does not write an unchanged record).
 */

type Slots = readonly SlotRecord[];

function updateSlot(slots: Slots, slotId: string, change: (slot: SlotRecord) => SlotRecord): Slots {
  let changed = false;
  const next = slots.map((slot) => {
    if (slot.id !== slotId) return slot;
    const updated = change(slot);
    if (updated !== slot) changed = true;
    return updated;
  });
  return changed ? next : slots;
}

function updateEvery(slots: Slots, change: (slot: SlotRecord) => SlotRecord): Slots {
  const next = slots.map(change);
  return next.some((slot, index) => slot !== slots[index]) ? next : slots;
}

/** The slot without its pick; an "Any Collection" slot also forgets whom Random chose. */
export function clearedSelection(slot: SlotRecord): SlotRecord {
  return {
    ...slot,
    selectedSkinId: null,
    selectedSkinFormIndex: null,
    selectedChromaName: null,
    selectedNeedsAcquire: false,
    selectedNeedLabel: null,
    lockSkin: false,
    lockLane: false,
    requireFit: false,
    resolvedSourceId: slot.sourceId === ANY_FRIEND_ID ? null : slot.resolvedSourceId,
  };
}

/** The slot without pick, player and champion lock. */
export function emptiedSlot(slot: SlotRecord): SlotRecord {
  return { ...clearedSelection(slot), sourceId: "", resolvedSourceId: null, championLockId: null };
}

export function clearSelection(slots: Slots, slotId: string): Slots {
  return updateSlot(slots, slotId, clearedSelection);
}

/** A new player for the slot (or none): the slot keeps nothing of its previous pick. */
export function assignPlayer(slots: Slots, slotId: string, sourceId: string): Slots {
  return updateSlot(slots, slotId, (slot) => ({
    ...clearedSelection(slot),
    sourceId,
    resolvedSourceId: null,
    championLockId: null,
  }));
}

/** What the picker hands over with a chosen skin. */
export interface PickedSkin {
  readonly skin: Pick<SkinRecord, "id" | "championKey" | "displayName">;
  /** The first chosen chroma the picker's player owns on the skin, or null. */
  readonly chromaName: string | null;
  /** The picker offered it as within reach (the player does not own it yet). */
  readonly withinReachNeeded: boolean;
  readonly withinReachAcquisitionLabel: string;
}

/** Puts a skin in the slot; another slot holding the same champion gives its pick up. */
export function pickSkin(slots: Slots, slotId: string, pick: PickedSkin): Slots {
  const { skin } = pick;
  return slots.map((slot) => {
    if (slot.id === slotId) {
      return {
        ...slot,
        selectedSkinId: skin.id,
        selectedSkinFormIndex: null,
        selectedChromaName: pick.chromaName,
        selectedNeedsAcquire: pick.withinReachNeeded,
        selectedNeedLabel: pick.withinReachNeeded
          ? pick.withinReachAcquisitionLabel || skin.displayName
          : null,
        lockSkin: false,
        lockLane: false,
        requireFit: false,
      };
    }
    if (slot.selectedSkinId !== null && championKeyOfSkin(slot.selectedSkinId) === skin.championKey) {
      return clearedSelection(slot);
    }
    return slot;
  });
}

/** The next form of a tiered skin, on the slot that holds it. */
export function nextForm(slots: Slots, slotId: string, skin: Pick<SkinRecord, "id" | "forms">): Slots {
  if (skin.forms.length < 2) return slots;
  return updateSlot(slots, slotId, (slot) => {
    if (slot.selectedSkinId !== skin.id) return slot;
    const current = formIndex(skin, slot.selectedSkinFormIndex) ?? 0;
    return { ...slot, selectedSkinFormIndex: (current + 1) % skin.forms.length };
  });
}

export type LockKind = "skin" | "lane" | "fit";

/** Toggles a lock of a slot with a pick; an unavailable lane lock or fit is only ever turned off. */
export function toggleLock(
  slots: Slots,
  slotId: string,
  kind: LockKind,
  toggles: BuilderToggles,
  laneFit: boolean,
): Slots {
  return updateSlot(slots, slotId, (slot) => {
    if (slot.selectedSkinId === null) return slot;
    switch (kind) {
      case "skin":
        return { ...slot, lockSkin: !slot.lockSkin };
      case "lane":
        return { ...slot, lockLane: laneLocksAvailable(toggles) ? !slot.lockLane : false };
      case "fit":
        return { ...slot, requireFit: fitAvailable(toggles, laneFit) ? !slot.requireFit : false };
    }
  });
}

/** Locks the slot to a champion (or lifts the lock); the chosen skin stays. */
export function setChampionLock(slots: Slots, slotId: string, championId: string | null): Slots {
  return updateSlot(slots, slotId, (slot) =>
    slot.championLockId === championId ? slot : { ...slot, championLockId: championId },
  );
}

function withoutOverride(slot: SlotRecord): SlotRecord {
  if (slot.masteryOverride === undefined) return slot;
  const { masteryOverride: _removed, ...rest } = slot;
  return rest;
}

function overrideMode(slot: SlotRecord): MasteryMode {
  if (slot.masteryOverrideMode) return slot.masteryOverrideMode;
  if (typeof slot.masteryOverride === "string" && slot.masteryOverride !== "")
    return masteryModeOf(slot.masteryOverride);
  return "plus";
}

/** The slot's mastery override from typed text; text without digits removes it. */
export function setMasteryOverride(slots: Slots, slotId: string, text: string): Slots {
  return updateSlot(slots, slotId, (slot) => {
    const value = masteryFromText(text, overrideMode(slot));
    if (value === "") return withoutOverride(slot);
    return slot.masteryOverride === value ? slot : { ...slot, masteryOverride: value };
  });
}

/** Re-encodes the slot's override in a mode and remembers the mode. */
export function setMasteryOverrideMode(slots: Slots, slotId: string, mode: MasteryMode): Slots {
  return updateSlot(slots, slotId, (slot) => {
    const level = typeof slot.masteryOverride === "string" ? masteryNumber(slot.masteryOverride) : null;
    const base = { ...withoutOverride(slot), masteryOverrideMode: mode };
    return level === null ? base : { ...base, masteryOverride: encodeMastery(level, mode) };
  });
}

/**
 * Moves the dragged slot to the target's position, shifting the slots between by one.
 * Refused when either slot is lane-locked.
 */
export function moveSlot(slots: Slots, draggedId: string, targetId: string, toggles: BuilderToggles): Slots {
  const from = slots.findIndex((slot) => slot.id === draggedId);
  const to = slots.findIndex((slot) => slot.id === targetId);
  if (from < 0 || to < 0 || from === to) return slots;
  const dragged = slots[from]!;
  if (isLaneLocked(dragged, toggles) || isLaneLocked(slots[to]!, toggles)) return slots;
  const next = slots.filter((_, index) => index !== from);
  next.splice(to, 0, dragged);
  return next;
}

/** Reset All keeps only skin-locked picks (with their players); every other slot is emptied. */
export function resetAllSlots(slots: Slots): Slots {
  return updateEvery(slots, (slot) =>
    slot.selectedSkinId !== null && slot.lockSkin ? slot : emptySlotWithId(slot.id),
  );
}

/** Reset All has nothing to do: no filter is active and no slot holds anything. */
export function slotsHoldNothing(slots: Slots): boolean {
  return slots.every(
    (slot) =>
      slot.sourceId === "" &&
      slot.selectedSkinId === null &&
      typeof slot.masteryOverride !== "string" &&
      !slot.lockLane &&
      !slot.requireFit,
  );
}

export function clearMasteryOverrides(slots: Slots): Slots {
  return updateEvery(slots, withoutOverride);
}

export function clearLaneLocks(slots: Slots): Slots {
  return updateEvery(slots, (slot) => (slot.lockLane ? { ...slot, lockLane: false } : slot));
}

export function clearFitRequirements(slots: Slots): Slots {
  return updateEvery(slots, (slot) => (slot.requireFit ? { ...slot, requireFit: false } : slot));
}

/** What Reset Filters takes from the slots: overrides with their modes, lane locks, fit requirements. */
export function clearSlotFilters(slots: Slots): Slots {
  return updateEvery(slots, (slot) => {
    if (
      typeof slot.masteryOverride !== "string" &&
      !slot.masteryOverrideMode &&
      !slot.lockLane &&
      !slot.requireFit
    ) {
      return slot;
    }
    const { masteryOverride: _override, masteryOverrideMode: _mode, ...rest } = slot;
    return { ...rest, lockLane: false, requireFit: false };
  });
}

/** Turns off per-slot lane locks or fit requirements that the toggles no longer make available. */
export function dropUnavailableLocks(slots: Slots, toggles: BuilderToggles, laneFit: boolean): Slots {
  let next = slots;
  if (!laneLocksAvailable(toggles)) next = clearLaneLocks(next);
  if (!fitAvailable(toggles, laneFit)) next = clearFitRequirements(next);
  return next;
}

/**
 * Keeps each champion in one slot when a catalog arrives: a later slot holding a champion that
 * an earlier slot already holds gives its pick up. Picks the catalog does not know stay.
 */
export function keepChampionsUnique(slots: Slots, catalog: Pick<Catalog, "skinById">): Slots {
  const seen = new Set<string>();
  return updateEvery(slots, (slot) => {
    const skin = slot.selectedSkinId === null ? undefined : catalog.skinById.get(slot.selectedSkinId);
    if (!skin) return slot;
    if (seen.has(skin.championId)) return clearedSelection(slot);
    seen.add(skin.championId);
    return slot;
  });
}

/** Which players exist now, and whether friends' collections have been loaded yet in this launch. */
export interface PlayerPresence {
  readonly playerIds: ReadonlySet<string>;
  readonly anyFriendOffered: boolean;
  readonly sharedLoaded: boolean;
}

/*
 * Friends' collections arrive some time after start-up. Until they have loaded once, a slot
 * naming a player we do not know yet may well be a friend's: emptying it would lose the comp
 * at every start, so such slots wait for the first load.
 */
function exists(id: string, presence: PlayerPresence): boolean {
  if (presence.playerIds.has(id)) return true;
  return !presence.sharedLoaded && id !== "self" && id !== "all";
}

/**
 * Empties slots whose player has gone, and clears the pick of an "Any Collection" slot whose
 * chosen player has gone (its champion lock stays).
 */
export function keepPlayersValid(slots: Slots, presence: PlayerPresence): Slots {
  return updateEvery(slots, (slot) => {
    if (slot.sourceId === "") return slot;
    if (slot.sourceId === ANY_FRIEND_ID) {
      if (!presence.anyFriendOffered && presence.sharedLoaded) return emptiedSlot(slot);
      if (slot.resolvedSourceId !== null && !exists(slot.resolvedSourceId, presence)) {
        return { ...clearedSelection(slot), resolvedSourceId: null };
      }
      return slot;
    }
    return exists(slot.sourceId, presence) ? slot : emptiedSlot(slot);
  });
}

/** After a collection read for another account, the self slots lose pick, champion lock and locks. */
export function clearSelfSlots(slots: Slots): Slots {
  return updateEvery(slots, (slot) =>
    slot.sourceId === "self" ? { ...clearedSelection(slot), championLockId: null } : slot,
  );
}
