/** The champion ids a set of candidates holds; a plain Set<string> is one. */
export interface ChampionIdSet extends Iterable<string> {
  readonly size: number;
  has(championId: string): boolean;
}

/** The catalog's champions numbered in the order they first appear among the catalog's skins. */
export interface ChampionNumbering {
  readonly ids: readonly string[];
  readonly numberOf: ReadonlyMap<string, number>;
  /** 32-bit words per set. */
  readonly words: number;
}

/**
 * A set of champions as bits, numbered in catalog order. The model gathers thousands of these
 * per change, so adding must be a bit flip rather than a hashed insert. Iterating yields the
 * champions in catalog skin order, which is the order a Set<string> filled by walking the
 * catalog would keep.
 */
export class ChampionBits implements ChampionIdSet {
  private count = -1;

  /**
   * `bits` may hold many sets side by side (one row per theme); this one is the
   * `numbering.words` words from `offset`. Views are not made with subarray because the model
   * makes thousands of these per change and a typed-array view costs far more than an object.
   */
  constructor(
    private readonly numbering: ChampionNumbering,
    private readonly bits: Uint32Array,
    private readonly offset = 0,
  ) {}

  get size(): number {
    if (this.count < 0) {
      let count = 0;
      for (let word = 0; word < this.numbering.words; word += 1)
        count += popCount(this.bits[this.offset + word]!);
      this.count = count;
    }
    return this.count;
  }

  has(championId: string): boolean {
    const number = this.numbering.numberOf.get(championId);
    return number !== undefined && ((this.bits[this.offset + (number >>> 5)]! >>> (number & 31)) & 1) === 1;
  }

  *[Symbol.iterator](): Iterator<string> {
    const { bits, numbering, offset } = this;
    for (let word = 0; word < numbering.words; word += 1) {
      let rest = bits[offset + word]!;
      while (rest !== 0) {
        const low = rest & -rest;
        yield numbering.ids[word * 32 + (31 - Math.clz32(low))]!;
        rest ^= low;
      }
    }
  }
}

function popCount(word: number): number {
  let value = word - ((word >>> 1) & 0x55555555);
  value = (value & 0x33333333) + ((value >>> 2) & 0x33333333);
  return (((value + (value >>> 4)) & 0x0f0f0f0f) * 0x01010101) >>> 24;
}
