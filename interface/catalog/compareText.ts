/**
 * Locale-aware order of two texts, as every sorted list the user sees uses it.
 * `localeCompare` without options uses the engine's cached default collator and has a fast
 * path for plain Latin text, which makes it quicker than calling an `Intl.Collator` here.
 */
export function compareText(a: string, b: string): number {
  return a.localeCompare(b);
}

/** The distinct texts of `values`, in locale-aware order. */
export function sortedDistinct(values: Iterable<string>): string[] {
  const distinct = [...new Set(values)];
  return distinct.length < 2 ? distinct : distinct.sort(compareText);
}
