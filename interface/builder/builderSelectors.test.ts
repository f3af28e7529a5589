import { beforeEach, expect, it } from "vitest";
import type { LoreIndex } from "../catalog/enrichment";
import type { AppState } from "../app/appState";
import { storeFromStorage } from "../app/testing/storeFixture";
import { selectCompModel, selectFieldSuggestions, selectSlotVerdict } from "./builderSelectors";
import { DEFAULT_FILTERS } from "./model/filterRecord";
import { catalog, slotsWith } from "./model/testing/fixtureCatalog";
import type { SlotRecord } from "./model/slotRecord";
import type { EntryField } from "./model/typedEntries";

beforeEach(() => localStorage.clear());

const LORE: LoreIndex = {
  tags: [
    { id: "ionia", label: "Ionia", championIds: ["Ahri"] },
    { id: "void", label: "The Void", championIds: ["Kaisa"] },
  ],
  championIdsByTag: new Map(),
};

// Every field holds a chosen entry, so none of them can fall back on its unfiltered options.
function stateWithEveryFieldChosen(): AppState {
  const app = storeFromStorage();
  app.setState({
    catalog,
    loreIndex: LORE,
    slots: slotsWith({ 0: { sourceId: "all" }, 1: { sourceId: "all" } }),
    filters: {
      ...DEFAULT_FILTERS,
      selectedChampionIds: ["Ahri"],
      selectedThemes: ["Arcade"],
      selectedRarities: ["kEpic"],
      selectedLoreTags: ["ionia"],
      selectedChromas: ["Ruby"],
    },
  });
  return app.getState();
}

const FIELDS: readonly EntryField[] = ["champion", "theme", "rarity", "chroma", "lore"];

/*
 * Views call these selectors once per field or slot, in turn, on every store change; each call
 * must give back the object it gave before while nothing it reads has changed.
 */
it.each<[string, readonly string[], (state: AppState, key: string) => unknown]>([
  [
    "a filter field's suggestions",
    FIELDS,
    (state, field) => selectFieldSuggestions(state, field as EntryField),
  ],
  ["a slot's synergy verdict", ["slot-1", "slot-2"], (state, slotId) => selectSlotVerdict(state, slotId)],
])("%s stays the same object when read in turn with the others", (_name, keys, select) => {
  const state = stateWithEveryFieldChosen();
  const first = keys.map((key) => select(state, key));
  const again = keys.map((key) => select(state, key));
  again.forEach((value, index) => expect(value).toBe(first[index]));
});

/*
 * The comp model reads who plays each slot and how, never the picks: filling the comp keeps the
 * model, while a change it reads gives a new one.
 */
it.each<[string, Partial<SlotRecord>, "kept" | "rebuilt"]>([
  ["a pick", { selectedSkinId: 103001, selectedChromaName: "Ruby", lockSkin: true }, "kept"],
  ["the player", { sourceId: "__any-friend" }, "rebuilt"],
  ["the player Any Collection became", { resolvedSourceId: "all" }, "rebuilt"],
  ["the slot's need for lane fit", { requireFit: true }, "rebuilt"],
  ["the slot's mastery filter", { masteryOverride: "5" }, "rebuilt"],
])("changing %s: the comp model is %s", (_name, change, expected) => {
  const app = storeFromStorage();
  app.setState({ catalog, slots: slotsWith({ 0: { sourceId: "all" }, 1: { sourceId: "all" } }) });
  const before = selectCompModel(app.getState());
  expect(before).not.toBeNull();
  app.setState({
    slots: app.getState().slots.map((slot, index) => (index === 1 ? { ...slot, ...change } : slot)),
  });
  const after = selectCompModel(app.getState());
  if (expected === "kept") expect(after).toBe(before);
  else expect(after).not.toBe(before);
});
