import type { ChampionRecord } from "../../catalog/catalogTypes";
import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { selectAnyFriendOffered, selectBuilderWords, selectPlayers } from "../builderSelectors";
import { championLabel } from "../model/championLockInput";
import { ALL_SKINS_NAME, ANY_COLLECTION_NAME, collectionPlayersByName } from "../model/players";
import { playerLabel } from "../model/playerInput";
import type { SlotRecord } from "../model/slotRecord";
import { MasteryControl } from "./MasteryControl";
import { SuggestField, type Suggestion } from "./SuggestField";
import { useBuilderState } from "./useBuilder";

const NONE: Suggestion = { key: "none", label: "None" };
const NO_CHAMPIONS: readonly ChampionRecord[] = [];

/** The slot's player field: "None", "All Skins", "Any Collection" and the collections by name. */
export function PlayerField({ slot, position }: { slot: SlotRecord; position: number }) {
  const players = useAppStore(selectPlayers);
  const anyOffered = useAppStore(selectAnyFriendOffered);
  const typing = useAppStore((state) => state.slotFields[slot.id]?.player ?? null);
  const placeholder = useAppStore((state) => selectDictionary(state).builder.assignPlayer);
  const actions = useBuilderState((state) => ({
    focus: state.playerFieldFocus,
    change: state.playerFieldChange,
    commit: state.playerFieldCommit,
  }));
  const suggestions: Suggestion[] = [
    NONE,
    { key: "all", label: ALL_SKINS_NAME },
    ...(anyOffered ? [{ key: "__any-friend", label: ANY_COLLECTION_NAME }] : []),
    ...collectionPlayersByName(players).map((player) => ({ key: player.id, label: player.displayName })),
  ];
  return (
    <SuggestField
      className="slot-field"
      label={null}
      ariaLabel={`Player source for slot ${position + 1}`}
      placeholder={placeholder}
      value={typing ?? playerLabel(players, slot)}
      suggestions={suggestions}
      onFocus={() => actions.focus(slot.id)}
      onPrimaryPress={() => actions.focus(slot.id)}
      onType={(text) => actions.change(slot.id, text)}
      onEnter={() => actions.commit(slot.id)}
      onLeave={() => actions.commit(slot.id)}
    />
  );
}

/** The slot's champion lock field: "None" and every champion by name. */
export function ChampionLockField({ slot, position }: { slot: SlotRecord; position: number }) {
  const champions = useAppStore((state) => state.catalog?.champions ?? NO_CHAMPIONS);
  const words = useAppStore(selectBuilderWords);
  const typing = useAppStore((state) => state.slotFields[slot.id]?.champion.typing ?? null);
  const actions = useBuilderState((state) => ({
    press: state.championFieldPress,
    change: state.championFieldChange,
    choose: state.championFieldChoose,
    commit: state.championFieldCommit,
  }));
  const suggestions = [NONE, ...champions.map((champion) => ({ key: champion.id, label: champion.name }))];
  return (
    <SuggestField
      className="slot-field"
      label={null}
      ariaLabel={`Champion lock for slot ${position + 1}`}
      placeholder={words.champion}
      marked={slot.championLockId !== null}
      value={typing ?? championLabel(champions, slot.championLockId)}
      suggestions={suggestions}
      onPrimaryPress={() => actions.press(slot.id)}
      onType={(text) => actions.change(slot.id, text)}
      onChoose={(suggestion) => actions.choose(slot.id, suggestion.key === NONE.key ? null : suggestion.key)}
      onEnter={() => actions.commit(slot.id)}
      onLeave={() => actions.commit(slot.id)}
    />
  );
}

/** The slot's mastery override, the same control as the Mastery Level filter. */
export function SlotMasteryField({ slot, position }: { slot: SlotRecord; position: number }) {
  const words = useAppStore(selectBuilderWords);
  const actions = useBuilderState((state) => ({
    text: state.setSlotMastery,
    mode: state.setSlotMasteryMode,
  }));
  const override = typeof slot.masteryOverride === "string" ? slot.masteryOverride : "";
  return (
    <MasteryControl
      value={override}
      mode={slot.masteryOverrideMode}
      placeholder={words.mastery}
      ariaLabel={`${words.mastery} override for slot ${position + 1}`}
      marked={override !== ""}
      onText={(text) => actions.text(slot.id, text)}
      onMode={(mode) => actions.mode(slot.id, mode)}
    />
  );
}
