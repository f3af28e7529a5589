import { describe, expect, it, vi } from "vitest";
import type { ClipboardPicture, ClipboardResult } from "../shell/platform/clipboard";
import { type CopyGateways, RENDERING_STATUS, copyComp } from "./copyComp";
import type { Pairing } from "./model/pairings";

const pairing = (positionIndex: number): Pairing => ({
  slotId: `slot-${positionIndex + 1}`,
  positionIndex,
  sourceId: "self",
  sourceName: "Ahri Main#EUW",
  skinId: 103015,
  skinName: "K/DA Ahri",
  skinFormIndex: null,
  chromaName: null,
  championName: "Ahri",
  championMasteryLevel: null,
  needsAcquire: false,
  acquisitionLabel: null,
});

const OK: ClipboardResult = { ok: true };
const picture: ClipboardPicture = { kind: "pixels", width: 2, height: 1, pixels: new ArrayBuffer(8) };

function gateways(fields: Partial<CopyGateways> = {}) {
  const writeText = vi.fn(fields.writeText ?? (async (_text: string) => OK));
  return {
    renderPicture: async () => ({ ok: true as const, picture }),
    writePicture: vi.fn(async (_picture: ClipboardPicture) => OK),
    ...fields,
    writeText,
  };
}

describe("Copy to Clipboard", () => {
  it("copies the picture and counts the picks", async () => {
    const io = gateways();
    const rendering = vi.fn();
    const outcome = await copyComp({ pairings: [pairing(0), pairing(1)], ratingScore: null }, io, rendering);
    expect(rendering).toHaveBeenCalledWith(RENDERING_STATUS);
    expect(io.writePicture).toHaveBeenCalledWith(picture);
    expect(io.writeText).not.toHaveBeenCalled();
    expect(outcome).toEqual({
      status: "Copied 2 selected picks as an image.",
      toast: { kind: "success", message: "Copied image" },
    });
    const one = await copyComp({ pairings: [pairing(0)], ratingScore: null }, gateways(), rendering);
    expect(one.status).toBe("Copied 1 selected pick as an image.");
  });

  it("says there is nothing to copy without touching the clipboard", async () => {
    const io = gateways();
    const rendering = vi.fn();
    expect(await copyComp({ pairings: [], ratingScore: 90 }, io, rendering)).toEqual({
      status: "Select at least one skin before copying.",
      toast: { kind: "error", message: "Nothing to copy" },
    });
    expect(rendering).not.toHaveBeenCalled();
    expect(io.writePicture).not.toHaveBeenCalled();
    expect(io.writeText).not.toHaveBeenCalled();
  });

  it.each([
    ["no catalog", { renderPicture: null }, "Catalog is not loaded."],
    [
      "a failed image request",
      { renderPicture: async () => ({ ok: false as const, message: "Image request failed (404)." }) },
      "Image request failed (404).",
    ],
    [
      "a clipboard without images",
      {
        writePicture: async (): Promise<ClipboardResult> => ({
          ok: false,
          code: "unsupported",
          message: "Image clipboard is not supported in this WebView.",
        }),
      },
      "Image clipboard is not supported in this WebView.",
    ],
    [
      "a failure without a message",
      { renderPicture: async () => ({ ok: false as const, message: "" }) },
      "unknown image clipboard error",
    ],
  ])("falls back to the text table after %s, naming the reason", async (_, fields, reason) => {
    const io = gateways(fields);
    const outcome = await copyComp({ pairings: [pairing(0)], ratingScore: 77 }, io, vi.fn());
    expect(outcome).toEqual({
      status: `Image clipboard failed, so Dravolin copied text instead: ${reason}`,
      toast: { kind: "success", message: "Copied text fallback" },
    });
    expect(io.writeText.mock.calls[0]?.[0]).toMatch(/^\*\*Dravolin Comp\*\*\nDravolin Rating: 77\n```text\n/);
  });

  it.each([
    ["the text write's message", "Document is not focused.", "Document is not focused."],
    ["'Copy failed' without one", "", "Copy failed"],
  ])("reports %s when the text copy fails too", async (_, message, status) => {
    const io = gateways({
      renderPicture: null,
      writeText: vi.fn(async () => ({ ok: false as const, code: "refused" as const, message })),
    });
    expect(await copyComp({ pairings: [pairing(0)], ratingScore: null }, io, vi.fn())).toEqual({
      status,
      toast: { kind: "error", message: "Copy failed" },
    });
  });
});
