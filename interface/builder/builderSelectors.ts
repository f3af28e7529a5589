import type { Catalog } from "../catalog/catalogTypes";
import { loreChampions, type LoreIndex, type StoreList } from "../catalog/enrichment";
import type { Lane } from "../catalog/lanes";
import { isLanguage, languageTag } from "../shell/i18n";
import { selectDictionary } from "../shell/selectors";
import type { AppState } from "../app/appState";
import { keyedResultMemo, lastResultMemo } from "./lastResultMemo";
import { type CandidateList, type SkinVerdict, type SlotVerdict, candidateList } from "./model/candidateList";
import { type Chip, type ChipWords, buildChips } from "./model/chips";
import { buildCompModel } from "./model/compModel";
import type { CompOptionsSource } from "./model/compSummary";
import type { CompModel } from "./model/compModelTypes";
import { type FilterRecord, filtersActive, fitAvailable, laneLocksAvailable } from "./model/filterRecord";
import {
  type FilterOption,
  championOptions,
  chromaOptions,
  loreOptions,
  notChosen,
  rarityOptions,
  themeOptions,
} from "./model/filterOptions";
import { type Player, anyFriendOffered, buildPlayers, slotPlayer } from "./model/players";
import { slotsHoldNothing } from "./model/slotOperations";
import type { SlotRecord } from "./model/slotRecord";
import type { EntryField } from "./model/typedEntries";
import { synergyVerdict } from "./model/verdict";
import { verdictContextFor } from "./model/verdictContext";

/** Skins on sale (read from the cloud at start-up); null while unknown: every skin counts as on sale. */
export function selectStoreList(state: AppState): StoreList {
  return state.storeList;
}

/** The lore tags behind the Lore filter (read from the cloud at start-up); null while unknown. */
export function selectLoreIndex(state: AppState): LoreIndex | null {
  return state.loreIndex;
}

const NO_ENTRIES: readonly string[] = [];

/** Whether two slots are alike for the comp model: the same player, in the same way. */
const sameForModel = (a: SlotRecord, b: SlotRecord) =>
  a.id === b.id &&
  a.sourceId === b.sourceId &&
  a.resolvedSourceId === b.resolvedSourceId &&
  a.requireFit === b.requireFit &&
  a.masteryOverride === b.masteryOverride;

let modelSlotsHeld: readonly SlotRecord[] = [];

/**
 * The slots as the model reads them: the same array until a slot changes in a way the model
 * reads. The model leaves picks out, so a filled comp (Random's, or a skin chosen) keeps the
 * model it had instead of rebuilding it in the render that draws the comp.
 */
function modelSlotsOf(slots: readonly SlotRecord[]): readonly SlotRecord[] {
  const same =
    slots.length === modelSlotsHeld.length &&
    slots.every((slot, index) => sameForModel(slot, modelSlotsHeld[index]!));
  if (!same) modelSlotsHeld = slots;
  return modelSlotsHeld;
}

// Only what the model reads: typing in the search field, choosing a skin line or a pick must not
// rebuild it.
const compModelOf = lastResultMemo(
  (
    catalog: Catalog | null,
    slots: readonly SlotRecord[],
    players: readonly Player[],
    lane: Lane | "",
    mastery: string,
    rarities: readonly string[],
    loreTags: readonly string[],
    dravolinisticOnly: boolean,
    withinReach: boolean,
    laneFit: boolean,
    storeList: StoreList,
    loreIndex: LoreIndex | null,
  ): CompModel | null =>
    buildCompModel({
      catalog,
      slots,
      players,
      filters: {
        lane,
        mastery,
        selectedRarities: rarities,
        selectedLoreTags: loreTags,
        selectedThemes: NO_ENTRIES,
        selectedChromas: NO_ENTRIES,
      },
      toggles: { dravolinisticOnly, withinReach, laneFit, lockLanes: true },
      storeList,
      loreIndex,
    }),
);

/**
 * What every assigned player can still complete together; present while "Dravolinistic Only"
 * is on and a slot has a (resolved) player.
 */
export function selectCompModel(state: AppState): CompModel | null {
  const { filters, toggles } = state;
  return compModelOf(
    state.catalog,
    modelSlotsOf(state.slots),
    selectPlayers(state),
    filters.lane,
    filters.mastery,
    filters.selectedRarities,
    filters.selectedLoreTags,
    toggles.dravolinisticOnly,
    toggles.withinReach,
    state.preferences.laneFit,
    selectStoreList(state),
    selectLoreIndex(state),
  );
}

const SHOW: SkinVerdict = { mayShow: true, needsAcquisition: false };

// Keyed by slot: each slot's verdict stays the same object while its own inputs do.
const slotVerdictOf = keyedResultMemo(
  (
    model: CompModel | null,
    slot: SlotRecord | undefined,
    player: Player | undefined,
    filters: FilterRecord,
    loreIndex: LoreIndex | null,
    storeList: StoreList,
  ): SlotVerdict => {
    if (!model || !slot || !player || !model.slotIds.includes(slot.id)) return null;
    const context = verdictContextFor(filters, slot, loreIndex, storeList);
    return (skin) => synergyVerdict(model, context, slot.id, player, skin) ?? SHOW;
  },
);

/** The synergy verdict for a slot's picker, or null when the slot is not part of the comp model. */
export function selectSlotVerdict(state: AppState, slotId: string): SlotVerdict {
  return slotVerdictOf(
    slotId,
    selectCompModel(state),
    selectSlot(state, slotId),
    selectSlotPlayer(state, slotId),
    state.filters,
    selectLoreIndex(state),
    selectStoreList(state),
  );
}

const playersOf = lastResultMemo(buildPlayers);

/** Every player a slot can draw from: self, the friends, then "All Skins". */
export function selectPlayers(state: AppState): readonly Player[] {
  return playersOf(state.localCollection, state.sharedCollections);
}

export function selectAnyFriendOffered(state: AppState): boolean {
  return anyFriendOffered(selectPlayers(state));
}

export function selectSlot(state: AppState, slotId: string | null): SlotRecord | undefined {
  return slotId === null ? undefined : state.slots.find((slot) => slot.id === slotId);
}

export function selectSlotPlayer(state: AppState, slotId: string | null): Player | undefined {
  const slot = selectSlot(state, slotId);
  return slot ? slotPlayer(selectPlayers(state), slot) : undefined;
}

export function selectLaneLocksAvailable(state: AppState): boolean {
  return laneLocksAvailable(state.toggles);
}

export function selectFitAvailable(state: AppState): boolean {
  return fitAvailable(state.toggles, state.preferences.laneFit);
}

/** Digit grouping in the interface language. */
export function selectFormatCount(state: AppState): (count: number) => string {
  return countFormatter(state.preferences.language);
}

const countFormatter = lastResultMemo((language: string) => {
  const format = new Intl.NumberFormat(isLanguage(language) ? languageTag(language) : "en-US");
  return (count: number) => format.format(count);
});

/** The catalog's client words where loaded, else the interface's labels. */
export interface BuilderWords extends ChipWords {
  readonly skins: string;
}

const wordsOf = lastResultMemo(
  (catalog: Catalog | null, dictionary: ReturnType<typeof selectDictionary>): BuilderWords => {
    const client = catalog?.clientText;
    return {
      search: client?.search ?? dictionary.filters.search,
      champion: client?.champion ?? dictionary.filters.champion,
      chroma: client?.chroma ?? dictionary.filters.chroma,
      mastery: client?.mastery ?? dictionary.filters.masteryLevel,
      skins: client?.skins ?? "Skins",
      skinLine: dictionary.filters.skinLine,
      skinRarity: dictionary.filters.skinRarity,
      lore: dictionary.filters.lore,
      role: dictionary.filters.role,
      withinReach: dictionary.filters.withinReach,
      withinReachSuffix: dictionary.builder.withinReachSuffix,
    };
  },
);

export function selectBuilderWords(state: AppState): BuilderWords {
  return wordsOf(state.catalog, selectDictionary(state));
}

const championOptionsOf = lastResultMemo(
  (
    catalog: Catalog | null,
    compModel: CompOptionsSource | null,
    lore: LoreIndex | null,
    tags: readonly string[],
    lane: string,
    chosen: readonly string[],
  ): FilterOption[] =>
    catalog
      ? championOptions({
          catalog,
          compModel,
          loreChampions: loreChampions(lore, tags),
          lane: lane as Parameters<typeof championOptions>[0]["lane"],
          selectedChampionIds: chosen,
        }).map((champion) => ({ value: champion.id, label: champion.name, withinReach: false }))
      : [],
);
const themeOptionsOf = lastResultMemo(
  (catalog: Catalog | null, compModel: CompOptionsSource | null, suffix: string) =>
    catalog ? themeOptions(catalog, compModel, suffix) : [],
);
const chromaOptionsOf = lastResultMemo(
  (catalog: Catalog | null, compModel: CompOptionsSource | null, suffix: string) =>
    catalog ? chromaOptions(catalog, compModel, suffix) : [],
);
const rarityOptionsOf = lastResultMemo((catalog: Catalog | null) => (catalog ? rarityOptions(catalog) : []));
const loreOptionsOf = lastResultMemo(loreOptions);

/** Every option of a field, chosen ones included (typed text is matched against these). */
export function selectFieldOptions(state: AppState, field: EntryField): readonly FilterOption[] {
  const { catalog, filters } = state;
  const suffix = selectDictionary(state).builder.withinReachSuffix;
  const compModel = selectCompModel(state);
  switch (field) {
    case "champion":
      return championOptionsOf(
        catalog,
        compModel,
        selectLoreIndex(state),
        filters.selectedLoreTags,
        filters.lane,
        filters.selectedChampionIds,
      );
    case "theme":
      return themeOptionsOf(catalog, compModel, suffix);
    case "chroma":
      return chromaOptionsOf(catalog, compModel, suffix);
    case "rarity":
      return rarityOptionsOf(catalog);
    case "lore":
      return loreOptionsOf(selectLoreIndex(state));
  }
}

// Keyed by field: the five fields read their suggestions in turn on every store change.
const suggestionsOf = keyedResultMemo(notChosen);
const CHOSEN_KEY = {
  champion: "selectedChampionIds",
  theme: "selectedThemes",
  rarity: "selectedRarities",
  lore: "selectedLoreTags",
  chroma: "selectedChromas",
} as const;

/** What a field's suggestion list shows: its options not yet chosen. */
export function selectFieldSuggestions(state: AppState, field: EntryField): readonly FilterOption[] {
  return suggestionsOf(field, selectFieldOptions(state, field), state.filters[CHOSEN_KEY[field]]);
}

const chipsOf = lastResultMemo(
  (
    filters: AppState["filters"],
    toggles: AppState["toggles"],
    laneFit: boolean,
    slots: readonly SlotRecord[],
    words: BuilderWords,
    catalog: Catalog | null,
    lore: LoreIndex | null,
    compModel: CompOptionsSource | null,
  ): Chip[] =>
    buildChips({
      filters,
      toggles,
      laneFit,
      slots,
      words,
      compModel,
      championName: (id) => catalog?.championById.get(id)?.name ?? id,
      loreLabel: (id) => lore?.tags.find((tag) => tag.id === id)?.label ?? id,
    }),
);

export function selectChips(state: AppState): readonly Chip[] {
  return chipsOf(
    state.filters,
    state.toggles,
    state.preferences.laneFit,
    state.slots,
    selectBuilderWords(state),
    state.catalog,
    selectLoreIndex(state),
    selectCompModel(state),
  );
}

export function selectFiltersActive(state: AppState): boolean {
  return filtersActive(
    { filters: state.filters, toggles: state.toggles, laneFit: state.preferences.laneFit },
    state.slots,
  );
}

/** Reset All is off when no filter is active and no slot holds a player, pick, override or lock. */
export function selectResetAllDisabled(state: AppState): boolean {
  return !selectFiltersActive(state) && slotsHoldNothing(state.slots);
}

const EMPTY_LIST: CandidateList = { candidates: [], unfilteredCount: 0 };

const pickerListOf = lastResultMemo(
  (
    catalog: Catalog | null,
    slots: readonly SlotRecord[],
    slotId: string | null,
    player: Player | undefined,
    filters: AppState["filters"],
    laneFit: boolean,
    loreIndex: LoreIndex | null,
    verdict: SlotVerdict,
  ): CandidateList =>
    catalog && slotId !== null && player
      ? candidateList({ catalog, slots, slotId, player, filters, laneFit, loreIndex, verdict })
      : EMPTY_LIST,
);

/** The open picker's candidates and the count without the verdict. */
export function selectPickerList(state: AppState): CandidateList {
  const slotId = state.pickerSlotId;
  return pickerListOf(
    state.catalog,
    state.slots,
    slotId,
    selectSlotPlayer(state, slotId),
    state.filters,
    state.preferences.laneFit,
    selectLoreIndex(state),
    slotId === null ? null : selectSlotVerdict(state, slotId),
  );
}
