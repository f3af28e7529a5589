import type { AppSlice, AppState } from "../app/appState";
import type { BuilderFeatureState } from "./builderFeature";
import type { SlotActions } from "./builderSlice";
import { selectPlayers, selectSlot, selectSlotPlayer } from "./builderSelectors";
import { firstOwnedChroma } from "./model/ownership";
import { anyFriendOffered } from "./model/players";
import * as slotOps from "./model/slotOperations";
import type { SlotRecord } from "./model/slotRecord";
import { withoutSlotFields } from "./slotFieldActions";

/** `slots` without players that have gone and without a second pick of one champion (see `keepSlotsValid`). */
export function slotsKeptValid(state: AppState, slots: readonly SlotRecord[]): readonly SlotRecord[] {
  const players = selectPlayers(state);
  const kept = slotOps.keepPlayersValid(slots, {
    playerIds: new Set(players.map((player) => player.id)),
    anyFriendOffered: anyFriendOffered(players),
    sharedLoaded: state.sharedCollectionsLoaded,
  });
  return state.catalog ? slotOps.keepChampionsUnique(kept, state.catalog) : kept;
}

export const createSlotActions: AppSlice<SlotActions, BuilderFeatureState> = (set, get) => {
  const setSlots = (slots: readonly SlotRecord[]) => {
    if (slots !== get().slots) set({ slots });
  };
  return {
    assignPlayer: (slotId, sourceId) =>
      set({
        slots: slotOps.assignPlayer(get().slots, slotId, sourceId),
        slotFields: withoutSlotFields(get().slotFields, slotId),
      }),
    openSlotPicker: (slotId) => {
      // An unassigned slot, or "Any Collection" before Random chose someone, has no collection to pick from.
      if (selectSlotPlayer(get(), slotId)) get().openPicker(slotId);
    },
    pickSkin: (slotId, candidate) => {
      const state = get();
      const player = selectSlotPlayer(state, slotId);
      if (!player) return;
      set({
        slots: slotOps.pickSkin(state.slots, slotId, {
          skin: candidate.skin,
          chromaName: firstOwnedChroma(player, candidate.skin, state.filters.selectedChromas),
          withinReachNeeded: candidate.withinReachNeeded,
          withinReachAcquisitionLabel: candidate.withinReachAcquisitionLabel,
        }),
      });
      get().closePicker();
    },
    clearSelection: (slotId) => setSlots(slotOps.clearSelection(get().slots, slotId)),
    nextForm: (slotId) => {
      const slot = selectSlot(get(), slotId);
      const skin =
        slot?.selectedSkinId != null ? get().catalog?.skinById.get(slot.selectedSkinId) : undefined;
      if (skin) setSlots(slotOps.nextForm(get().slots, slotId, skin));
    },
    toggleLock: (slotId, kind) =>
      setSlots(slotOps.toggleLock(get().slots, slotId, kind, get().toggles, get().preferences.laneFit)),
    setSlotMastery: (slotId, text) => setSlots(slotOps.setMasteryOverride(get().slots, slotId, text)),
    setSlotMasteryMode: (slotId, mode) => setSlots(slotOps.setMasteryOverrideMode(get().slots, slotId, mode)),
    moveSlot: (draggedId, targetId) =>
      setSlots(slotOps.moveSlot(get().slots, draggedId, targetId, get().toggles)),
    setDraggingSlot: (slotId) => set({ draggingSlotId: slotId }),
    clearSelfSlots: () => setSlots(slotOps.clearSelfSlots(get().slots)),
    keepSlotsValid: () => setSlots(slotsKeptValid(get(), get().slots)),
  };
};
