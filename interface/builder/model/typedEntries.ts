import type { FilterRecord } from "./filterRecord";
import type { FilterOption } from "./filterOptions";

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

const lower = (text: string) => text.trim().toLowerCase();
const valueEquals: Match = (option, wanted) => option.value.toLowerCase() === wanted;
const labelEquals: Match = (option, wanted) => option.label.toLowerCase() === wanted;
const labelEqualsRaw: Match = (option, _wanted, raw) => option.label.toLowerCase() === raw;
const labelContains: Match = (option, wanted) => option.label.toLowerCase().includes(wanted);
const valueContains: Match = (option, wanted) => option.value.toLowerCase().includes(wanted);

interface FieldRules {
  /** Typed text ending in the within-reach suffix stands for the bare value. */
  readonly stripsSuffix: boolean;
  /** Empty text clears what was typed. */
  readonly emptyClears: boolean;
  /** Matches that add an entry while typing. */
  readonly onChange: readonly Match[];
  /** Matches tried in turn on Enter; the first that finds an option wins. */
  readonly onEnter: readonly Match[];
}

const SKIN_LINE_RULES: FieldRules = {
  stripsSuffix: true,
  emptyClears: false,
  onChange: [valueEquals, labelEqualsRaw],
  onEnter: [valueEquals, labelEqualsRaw, valueContains],
};

const CODED_RULES: FieldRules = {
  stripsSuffix: false,
  emptyClears: true,
  onChange: [valueEquals, labelEquals],
  onEnter: [valueEquals, labelEquals, labelContains],
};

const RULES: Readonly<Record<EntryField, FieldRules>> = {
  // Champion options carry the champion id as value and its name as label; only names are typed.
  champion: {
    stripsSuffix: false,
    emptyClears: true,
    onChange: [labelEquals],
    onEnter: [labelEquals, labelContains],
  },
  theme: SKIN_LINE_RULES,
  chroma: SKIN_LINE_RULES,
  rarity: CODED_RULES,
  lore: CODED_RULES,
};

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
 * Typing in a filter field: a text that names an option exactly becomes an entry; anything
 * else stays in the field as typed (only champion text narrows the picker while it waits).
 */
export function typeInField(
  filters: FilterRecord,
  field: EntryField,
  text: string,
  options: readonly FilterOption[],
): FilterRecord {
  const rules = RULES[field];
  const held = rules.stripsSuffix ? withoutWithinReachSuffix(text) : text;
  const wanted = lower(held);
  if (wanted === "") return withText(filters, field, rules.emptyClears ? "" : held);
  const raw = lower(text);
  const match = options.find((option) => rules.onChange.some((rule) => rule(option, wanted, raw)));
  return match ? withEntry(filters, field, match.value) : withText(filters, field, held);
}

/** Enter in a filter field: the best match for the text becomes an entry. */
export function enterInField(
  filters: FilterRecord,
  field: EntryField,
  text: string,
  options: readonly FilterOption[],
): FilterRecord {
  const rules = RULES[field];
  const raw = lower(text);
  const wanted = lower(rules.stripsSuffix ? withoutWithinReachSuffix(text) : text);
  if (wanted === "") return filters;
  for (const rule of rules.onEnter) {
    const match = options.find((option) => rule(option, wanted, raw));
    if (match) return withEntry(filters, field, match.value);
  }
  return filters;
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
