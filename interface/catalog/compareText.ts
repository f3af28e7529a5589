// One collator for every list the catalog sorts: building a collator per comparison is what
// makes `localeCompare` slow on a catalog of a few thousand skins.
const collator = new Intl.Collator();

/** Locale-aware order of two texts, as every sorted list the user sees uses it. */
export function compareText(a: string, b: string): number {
  return collator.compare(a, b);
}

/** The distinct texts of `values`, in locale-aware order. */
export function sortedDistinct(values: Iterable<string>): string[] {
  return [...new Set(values)].sort(compareText);
}
