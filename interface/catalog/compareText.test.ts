import { describe, expect, it } from "vitest";
import { compareText, placesInOrder } from "./compareText";
import { chromaReader } from "./chromas";

describe("places in locale-aware order", () => {
  // "é" written as one character and as "e" with a combining accent compare equal.
  const composed = "\u00e9clair";
  const decomposed = "e\u0301clair";

  it("orders by place exactly as the texts compare, equal texts sharing a place", () => {
    const texts = ["zeta", "Alpha", composed, "beta", decomposed, "alpha", "Éclair"];
    const places = placesInOrder(texts);
    for (const a of texts) {
      for (const b of texts) {
        const byPlace = Math.sign((places.get(a) as number) - (places.get(b) as number));
        expect([a, b, byPlace]).toEqual([a, b, Math.sign(compareText(a, b))]);
      }
    }
    expect(places.get(composed)).toBe(places.get(decomposed));
  });

  it("sorts each chroma list by name, then id, as one comparison of the two would", () => {
    const reader = chromaReader();
    const read = (chromas: [number, string][]) =>
      reader.read({ chromas: chromas.map(([id, name]) => ({ id, name })) });
    const lists = [
      read([
        [5, `Ahri (${decomposed})`],
        [3, "Ahri (Ruby)"],
        [4, `Ahri (${composed})`],
        [1, "Ahri (amber)"],
      ]),
      read([
        [9, "Annie (Ruby)"],
        [8, "Annie (Amber)"],
      ]),
      read([]),
    ];
    const expected = lists.map((list) =>
      [...list].sort((a, b) => compareText(a.name, b.name) || a.id - b.id).map(({ id }) => id),
    );
    reader.sortAll();
    expect(lists.map((list) => list.map(({ id }) => id))).toEqual(expected);
    expect(expected).toEqual([[1, 4, 5, 3], [8, 9], []]);
  });
});
