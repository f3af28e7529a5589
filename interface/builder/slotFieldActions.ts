import type { AppSlice } from "../app/appState";
import type { ChampionRecord } from "../catalog/catalogTypes";
import type { BuilderFeatureState } from "./builderFeature";
import type { SlotFieldActions, SlotFieldTexts } from "./builderSlice";
import { selectPlayers, selectSlot } from "./builderSelectors";
import {
  CHAMPION_FIELD_IDLE,
  type ChampionFieldResult,
  type ChampionFieldState,
  championFieldChange,
  championFieldChoose,
  championFieldCommit,
  championFieldPress,
} from "./model/championLockInput";
import { playerFieldChange, playerFieldCommit, playerFieldFocus } from "./model/playerInput";
import * as slotOps from "./model/slotOperations";

const IDLE_FIELDS: SlotFieldTexts = { player: null, champion: CHAMPION_FIELD_IDLE };

/** The slot's typed texts without `slotId`'s: the slot shows its labels again. */
export function withoutSlotFields(fields: Readonly<Record<string, SlotFieldTexts>>, slotId: string) {
  if (!(slotId in fields)) return fields;
  const { [slotId]: _dropped, ...rest } = fields;
  return rest;
}

type ChampionFieldRule = (
  champions: readonly ChampionRecord[],
  field: ChampionFieldState,
) => ChampionFieldResult;

export const createSlotFieldActions: AppSlice<SlotFieldActions, BuilderFeatureState> = (set, get) => {
  const fieldsOf = (slotId: string) => get().slotFields[slotId] ?? IDLE_FIELDS;
  const setFields = (slotId: string, fields: SlotFieldTexts) =>
    set({ slotFields: { ...get().slotFields, [slotId]: fields } });
  const assign = (slotId: string, sourceId: string) => get().assignPlayer(slotId, sourceId);

  /** Runs a champion field rule on the slot's field and applies its text and, when it has one, its lock. */
  const championField = (slotId: string, rule: ChampionFieldRule) => {
    const { lock, ...field } = rule(get().catalog?.champions ?? [], fieldsOf(slotId).champion);
    set({
      slotFields: { ...get().slotFields, [slotId]: { ...fieldsOf(slotId), champion: field } },
      ...(lock !== undefined ? { slots: slotOps.setChampionLock(get().slots, slotId, lock) } : {}),
    });
  };

  return {
    playerFieldFocus: (slotId) => {
      const slot = selectSlot(get(), slotId);
      // A press inside a field already being edited keeps what was typed.
      if (!slot || fieldsOf(slotId).player !== null) return;
      setFields(slotId, { ...fieldsOf(slotId), player: playerFieldFocus(selectPlayers(get()), slot).typing });
    },
    playerFieldChange: (slotId, text) => {
      const result = playerFieldChange(selectPlayers(get()), text);
      if (result.assign !== undefined) assign(slotId, result.assign);
      else setFields(slotId, { ...fieldsOf(slotId), player: result.typing });
    },
    playerFieldCommit: (slotId) => {
      const result = playerFieldCommit(selectPlayers(get()), fieldsOf(slotId).player);
      if (result.assign !== undefined) assign(slotId, result.assign);
      else setFields(slotId, { ...fieldsOf(slotId), player: null });
    },
    championFieldPress: (slotId) => {
      const slot = selectSlot(get(), slotId);
      if (!slot) return;
      setFields(slotId, {
        ...fieldsOf(slotId),
        champion: championFieldPress(fieldsOf(slotId).champion, slot.championLockId),
      });
    },
    championFieldChange: (slotId, text) =>
      championField(slotId, (champions) => championFieldChange(champions, text)),
    championFieldCommit: (slotId) => championField(slotId, championFieldCommit),
    championFieldChoose: (slotId, championId) => championField(slotId, () => championFieldChoose(championId)),
  };
};
