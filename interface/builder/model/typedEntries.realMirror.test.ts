import { beforeAll, describe, expect, it } from "vitest";
import { buildCatalog } from "../../catalog/buildCatalog";
import type { Catalog } from "../../catalog/catalogTypes";
import { REAL_MIRROR, hasMirror, readMirrorSources } from "../../catalog/testing/mirrorFiles.mjs";
import { DEFAULT_FILTERS } from "./filterRecord";
import { type FilterOption, championOptions, chromaOptions, themeOptions } from "./filterOptions";
import { nameKey } from "./nameMatch";
import { type EntryField, chosenEntries, typeInField, typedText } from "./typedEntries";

/*
 * Every pair of names in the real game data where one starts the other (Vi and Viktor, Mecha
 * and Mecha Kingdoms, Gold and Golden Tiger, ...): typing the longest one letter by letter ends
 * on it alone, never on a shorter one plus a leftover.
 */
describe.skipIf(!hasMirror(REAL_MIRROR))("typing the real game data's names", () => {
  // Vitest collects a skipped suite too, so the mirror is read only once the tests run.
  let catalog: Catalog;
  beforeAll(() => {
    catalog = buildCatalog(readMirrorSources(REAL_MIRROR), { ddragonUrl: "https://dd.example" });
  });
  const optionsOf = (field: EntryField): FilterOption[] => {
    if (field === "theme") return themeOptions(catalog, null, "within reach");
    if (field === "chroma") return chromaOptions(catalog, null, "within reach");
    return championOptions({
      catalog,
      compModel: null,
      loreChampions: null,
      lane: "",
      selectedChampionIds: [],
    }).map((champion) => ({ value: champion.id, label: champion.name, withinReach: false }));
  };

  it.each<EntryField>(["champion", "theme", "chroma"])(
    "%s: a name that another one starts with never cuts the longer one short",
    (field) => {
      const options = optionsOf(field);
      const starts = (a: FilterOption, b: FilterOption) =>
        a !== b && nameKey(b.label).startsWith(nameKey(a.label));
      const longer = options.filter(
        (option) =>
          options.some((other) => starts(other, option)) && !options.some((other) => starts(option, other)),
      );
      expect(longer.length).toBeGreaterThan(0);
      for (const option of longer) {
        let filters = DEFAULT_FILTERS;
        for (const letter of option.label.toLowerCase()) {
          filters = typeInField(filters, field, typedText(filters, field) + letter, options);
        }
        expect([chosenEntries(filters, field), typedText(filters, field)]).toEqual([[option.value], ""]);
      }
    },
  );
});
