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

/**
 * Each of `texts` with its place in locale-aware order, texts that compare equal sharing one.
 * Sorting by places orders exactly as compareText does, but compares each distinct text only
 * once or so: where texts repeat, that spares most of the comparisons, which the web view's
 * engine makes slowly for catalog texts (their files are not all Latin-1).
 */
export function placesInOrder(texts: Iterable<string>): Map<string, number> {
  const sorted = sortedDistinct(texts);
  const places = placesOfSorted(sorted);
  return new Map(sorted.map((text, index) => [text, places[index] as number]));
}

/**
 * The place of each of `sorted` (texts in locale-aware order already): its index, or the place
 * of the one before when the two compare equal.
 */
export function placesOfSorted(sorted: readonly string[]): number[] {
  const places: number[] = [];
  sorted.forEach((text, index) => {
    const previous = sorted[index - 1];
    const tied = previous !== undefined && compareText(previous, text) === 0;
    places.push(tied ? (places[index - 1] as number) : index);
  });
  return places;
}

/**
 * Sorts a short list in place, stably, as `Array.prototype.sort` would. The engine's sort sets
 * up about a kilobyte of bookkeeping on every call, which adds up over the thousands of two- and
 * three-item lists of one catalog build; a plain insertion sort needs none.
 */
export function sortShort<T>(items: T[], compare: (a: T, b: T) => number): T[] {
  if (items.length > 16) return items.sort(compare);
  for (let index = 1; index < items.length; index += 1) {
    const item = items[index] as T;
    let at = index;
    while (at > 0 && compare(items[at - 1] as T, item) > 0) {
      items[at] = items[at - 1] as T;
      at -= 1;
    }
    items[at] = item;
  }
  return items;
}
