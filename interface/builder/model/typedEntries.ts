import type { FilterRecord } from "./filterRecord";
import type { FilterOption } from "./filterOptions";
import { nameContains, nameKey } from "./nameMatch";

/** The filter fields that turn typed text into chosen entries. */
export type EntryField = "champion" | "theme" | "rarity" | "lore" | "chroma";

const FIELD_KEYS = {
  champion: { text: "championText", selected: "selectedChampionIds" },
  theme: { text: "themeText", selected: "selectedThemes" },
  rarity: { text: "rarityText", selected: "selectedRarities" },
  lore: { text: "loreText", selected: "selectedLoreTags" },
  chroma: { text: "chromaText", selected: "selectedChromas" },
} as const satisfies Record<EntryField, { text: keyof FilterRecord; selected: keyof FilterRecord }>;

export function typedText(filters: FilterRecord, field: EntryField): string {
  return filters[FIELD_KEYS[field].text];
}

export function chosenEntries(filters: FilterRecord, field: EntryField): readonly string[] {
  return filters[FIELD_KEYS[field].selected];
}

/** The text of a suggestion offered "within reach", as the bare value ("Arcade - within reach" → "Arcade"). */
export function withoutWithinReachSuffix(text: string): string {
  return text.replace(/\s+-\s+within reach\s*$/i, "");
}

type Match = (option: FilterOption, wanted: string, raw: string) => boolean;

// `wanted` and `raw` are reduced by nameKey: the typed text without and with the suffix.
const valueEquals: Match = (option, wanted) => nameKey(option.value) === wanted;
const labelEquals: Match = (option, wanted) => nameKey(option.label) === wanted;
const labelEqualsRaw: Match = (option, _wanted, raw) => nameKey(option.label) === raw;
const labelContains: Match = (option, wanted) => nameContains(option.label, wanted);
const valueContains: Match = (option, wanted) => nameContains(option.value, wanted);

interface FieldRules {
  /** Typed text ending in the within-reach suffix stands for the bare value. */
  readonly stripsSuffix: boolean;
  /** Empty text clears what was typed. */
  readonly emptyClears: boolean;
  /** The names by which an option can be typed. */
  readonly names: (option: FilterOption) => readonly string[];
  /** Matches that add an entry while typing, unless a longer name still starts with the text. */
  readonly onChange: readonly Match[];
  /** Matches tried in turn on Enter; the first that finds an option wins. */
  readonly onEnter: readonly Match[];
  /** On Enter without an exact match: the first option not chosen yet that this finds. */
  readonly onEnterPartly: Match;
}

const valueAndLabel = (option: FilterOption) => [option.value, option.label];

const SKIN_LINE_RULES: FieldRules = {
  stripsSuffix: true,
  emptyClears: false,
  names: valueAndLabel,
  onChange: [valueEquals, labelEqualsRaw],
  onEnter: [valueEquals, labelEqualsRaw],
  onEnterPartly: valueContains,
};

const CODED_RULES: FieldRules = {
  stripsSuffix: false,
  emptyClears: true,
  names: valueAndLabel,
  onChange: [valueEquals, labelEquals],
  onEnter: [valueEquals, labelEquals],
  onEnterPartly: labelContains,
};

const RULES: Readonly<Record<EntryField, FieldRules>> = {
  // Champion options carry the champion id as value and its name as label; only names are typed.
  champion: {
    stripsSuffix: false,
    emptyClears: true,
    names: (option) => [option.label],
    onChange: [labelEquals],
    onEnter: [labelEquals],
    onEnterPartly: labelContains,
  },
  theme: SKIN_LINE_RULES,
  chroma: SKIN_LINE_RULES,
  rarity: CODED_RULES,
  lore: CODED_RULES,
};

/**
 * Whether another option's name still starts with the text: "vi" names Vi, but the player may
 * be on the way to Viktor, so the entry waits for Enter or a chosen suggestion.
 */
function longerNameAhead(
  rules: FieldRules,
  options: readonly FilterOption[],
  match: FilterOption,
  typed: readonly string[],
): boolean {
  return options.some(
    (option) =>
      option.value !== match.value &&
      rules.names(option).some((name) => {
        const key = nameKey(name);
        return typed.some((text) => key !== text && key.startsWith(text));
      }),
  );
}

function withEntry(filters: FilterRecord, field: EntryField, value: string): FilterRecord {
  const keys = FIELD_KEYS[field];
  const chosen = filters[keys.selected];
  if (chosen.includes(value)) return filters;
  return { ...filters, [keys.text]: "", [keys.selected]: [...chosen, value] };
}

function withText(filters: FilterRecord, field: EntryField, text: string): FilterRecord {
  const key = FIELD_KEYS[field].text;
  return filters[key] === text ? filters : { ...filters, [key]: text };
}

/**
 * Typing in a filter field: a text that names an option exactly becomes an entry, unless a
 * longer name still starts with it; anything else stays in the field as typed (only champion
 * text narrows the picker while it waits).
 */
export function typeInField(
  filters: FilterRecord,
  field: EntryField,
  text: string,
  options: readonly FilterOption[],
): FilterRecord {
  const rules = RULES[field];
  const held = rules.stripsSuffix ? withoutWithinReachSuffix(text) : text;
  if (held.trim() === "") return withText(filters, field, rules.emptyClears ? "" : held);
  const wanted = nameKey(held);
  const raw = nameKey(text);
  const match = options.find((option) => rules.onChange.some((rule) => rule(option, wanted, raw)));
  if (!match || longerNameAhead(rules, options, match, [wanted, raw])) return withText(filters, field, held);
  return withEntry(filters, field, match.value);
}

/**
 * Enter in a filter field: the option the text names, else the first one not chosen yet whose
 * name holds the text, becomes an entry.
 */
export function enterInField(
  filters: FilterRecord,
  field: EntryField,
  text: string,
  options: readonly FilterOption[],
): FilterRecord {
  const rules = RULES[field];
  const raw = nameKey(text);
  const wanted = nameKey(rules.stripsSuffix ? withoutWithinReachSuffix(text) : text);
  if (wanted === "") return filters;
  const chosen = new Set(chosenEntries(filters, field));
  const exact = rules.onEnter.reduce<FilterOption | undefined>(
    (found, rule) => found ?? options.find((option) => rule(option, wanted, raw)),
    undefined,
  );
  const match =
    exact ?? options.find((option) => !chosen.has(option.value) && rules.onEnterPartly(option, wanted, raw));
  return match ? withEntry(filters, field, match.value) : filters;
}

/** A suggestion chosen from a field's list becomes an entry, whatever else its name starts. */
export function chooseInField(filters: FilterRecord, field: EntryField, value: string): FilterRecord {
  return withEntry(filters, field, value);
}

/** Focusing a field that already has entries starts it empty. */
export function focusField(filters: FilterRecord, field: EntryField): FilterRecord {
  return chosenEntries(filters, field).length > 0 ? withText(filters, field, "") : filters;
}

/** Removes one chosen entry of a field. */
export function removeEntry(filters: FilterRecord, field: EntryField, value: string): FilterRecord {
  const key = FIELD_KEYS[field].selected;
  const chosen = filters[key];
  return chosen.includes(value) ? { ...filters, [key]: chosen.filter((entry) => entry !== value) } : filters;
}
