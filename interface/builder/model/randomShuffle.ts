/** A uniform source of numbers in [0, 1), such as Math.random. */
export type RandomSource = () => number;

/**
 * Fisher–Yates over a copy: from the last index down to 1, swap with a uniformly drawn index
 * at or below it. The input is left as it was.
 */
export function shuffled<T>(items: readonly T[], random: RandomSource): T[] {
  const copy = items.slice();
  for (let index = copy.length - 1; index > 0; index -= 1) {
    const other = Math.floor(random() * (index + 1));
    const held = copy[index]!;
    copy[index] = copy[other]!;
    copy[other] = held;
  }
  return copy;
}
