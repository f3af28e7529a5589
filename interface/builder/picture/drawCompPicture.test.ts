import { describe, expect, it } from "vitest";
import { type CompPictureInput, type PictureCanvas, drawCompPicture } from "./drawCompPicture";

/** A 2D context that records what is drawn; text is 10 px wide per character at 20 px. */
function recordingCanvas() {
  const calls: Array<[string, ...unknown[]]> = [];
  const gradient = { addColorStop: (...args: unknown[]) => calls.push(["stop", ...args]) };
  const ctx = new Proxy(
    { font: "", fillStyle: "" as unknown },
    {
      get(target, key) {
        if (key in target) return target[key as keyof typeof target];
        if (key === "measureText") {
          return (text: string) => ({
            width: (text.length * Number(/(\d+)px/.exec(target.font)?.[1] ?? 0)) / 2,
          });
        }
        if (key === "createLinearGradient") return () => gradient;
        if (key === "fillText")
          return (text: string) => calls.push(["fillText", text, target.font, target.fillStyle]);
        return (...args: unknown[]) => calls.push([String(key), ...args]);
      },
      set(target, key, value) {
        (target as Record<string, unknown>)[key as string] = value;
        return true;
      },
    },
  );
  const canvas: PictureCanvas = {
    width: 300,
    height: 150,
    getContext: () => ctx as unknown as CanvasRenderingContext2D,
  };
  return {
    canvas,
    calls,
    texts: () => calls.filter((call) => call[0] === "fillText").map((call) => call.slice(1)),
  };
}

const image = { width: 308, height: 560 } as unknown as CompPictureInput["cards"][number]["image"];

const input = (fields: Partial<CompPictureInput> = {}): CompPictureInput => ({
  title: "Arcade",
  rating: null,
  cards: [
    { positionIndex: 0, sourceName: "Ahri Main#EUW", skinName: "Arcade Ahri", needsAcquire: false, image },
    {
      positionIndex: 3,
      sourceName: "A".repeat(40),
      skinName: "Arcade Miss Fortune",
      needsAcquire: true,
      image,
    },
  ],
  colors: { accent: "not a colour" },
  notice: "Short notice",
  fontFamily: "Inter",
  scale: 1.5,
  ...fields,
});

describe("drawing the comp picture", () => {
  it("sizes the canvas and draws header, lanes, names, the within-reach pill and the notice", () => {
    const { canvas, calls, texts } = recordingCanvas();
    expect(drawCompPicture(canvas, input())).toEqual({ ok: true });
    expect([canvas.width, canvas.height]).toEqual([891, 1080]);
    expect(calls).toContainEqual(["setTransform", 1.5, 0, 0, 1.5, 0, 0]);
    expect(texts()).toEqual([
      ["Arcade", "900 31px Inter", "#ffe9bd"],
      ["Dravolin", "700 15px Inter", "rgba(245, 237, 221, 0.72)"],
      ["Top", "900 13px Inter", "#f1dfbd"],
      ["Ahri Main#EUW", "900 19px Inter", "#fff8e8"],
      ["Arcade Ahri", "800 15px Inter", "#f1dfbd"],
      ["Bot", "900 13px Inter", "#f1dfbd"],
      ["Within reach", "900 12px Inter", "#271a08"],
      // 40 characters never fit 232 px at this measure, so the name stops shrinking at 12 px.
      ["A".repeat(40), "900 12px Inter", "#fff8e8"],
      ["Arcade Miss Fortune", "800 15px Inter", "#f1dfbd"],
      ["Short notice", "700 11px Inter", "rgba(245, 237, 221, 0.56)"],
    ]);
    // The second card's art is cropped from the picture's middle into its art box.
    const draws = calls.filter((call) => call[0] === "drawImage");
    expect(draws[1]?.slice(6)).toEqual([30 + 274, 108, 260, 472]);
    // The unreadable accent falls back to the default accent, 42 % towards black.
    expect(calls).toContainEqual(["stop", 0.7, "rgba(132, 30, 37, 1)"]);
  });

  it("draws the rating pill with its text only when a rating is given", () => {
    const { canvas, texts } = recordingCanvas();
    drawCompPicture(canvas, input({ rating: { score: 93, tier: "legendary" } }));
    expect(texts().slice(2, 4)).toEqual([
      ["Dravolin Rating:", "900 13px Inter", "#1a0b12"],
      ["93", "900 25px Inter", "#1a0b12"],
    ]);
  });

  it.each([
    ["no cards", input({ cards: [] }), "No selected skins were available for image export."],
    ["no 2D context", input(), "Canvas rendering is not available."],
  ])("fails with a message for %s", (_, given, message) => {
    const canvas: PictureCanvas = { width: 1, height: 1, getContext: () => null };
    expect(drawCompPicture(canvas, given)).toEqual({ ok: false, message });
  });
});
