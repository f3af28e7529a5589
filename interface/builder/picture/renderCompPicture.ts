import type { Catalog } from "../../catalog/catalogTypes";
import { formAt } from "../../catalog/skinQueries";
import { SHORT_LEGAL_NOTICE } from "../../shell/legalNotice";
import { CANVAS_FONT_FAMILY } from "../../shell/theme/typeface";
import { byPosition, compTitle } from "../model/compText";
import type { Pairing } from "../model/pairings";
import type { RatingTier } from "../model/rating";
import { type PictureCard, type PictureColors, type PictureImage, drawCompPicture } from "./drawCompPicture";
import { pixelScale } from "./pictureLayout";

export type PictureResult =
  { readonly ok: true; readonly png: Blob } | { readonly ok: false; readonly message: string };

/** Raised inside the render to leave it with a message for the user. */
class PictureFailure extends Error {}

/** A fetched picture and how to give its memory back. */
interface LoadedImage {
  readonly image: PictureImage;
  release(): void;
}

/*
 * The steps are marked on the page's performance timeline ("dravolin:copy-fetch", "-draw",
 * "-encode"), so the copy benchmark can tell where the time goes without a test hook.
 */
function measured<T>(name: string, work: () => Promise<T>): Promise<T> {
  const start = performance.now();
  const done = () => {
    try {
      performance.measure(`dravolin:copy-${name}`, { start, end: performance.now() });
    } catch {
      // A timeline without measures only loses the figures.
    }
  };
  return work().finally(done);
}

async function decode(blob: Blob): Promise<LoadedImage> {
  if (typeof createImageBitmap === "function") {
    const bitmap = await createImageBitmap(blob);
    return { image: bitmap, release: () => bitmap.close() };
  }
  // A picture decoded from our own object URL is same-origin, so it never taints the canvas.
  const url = URL.createObjectURL(blob);
  const element = new Image();
  element.src = url;
  try {
    await element.decode();
  } catch (error) {
    URL.revokeObjectURL(url);
    throw error;
  }
  const image = Object.assign(element, { width: element.naturalWidth, height: element.naturalHeight });
  return { image, release: () => URL.revokeObjectURL(url) };
}

/**
 * Loads a remote load-screen picture as data rather than as an <img>: an <img> from another
 * origin would taint the canvas and forbid the PNG export.
 */
async function loadImage(url: string): Promise<LoadedImage> {
  let response: Response;
  try {
    response = await fetch(url, { mode: "cors", credentials: "omit" });
  } catch (error) {
    const reason = error instanceof Error && error.message ? error.message : "network error";
    throw new PictureFailure(`Image request failed (${reason}).`);
  }
  if (!response.ok) throw new PictureFailure(`Image request failed (${response.status}).`);
  try {
    return await decode(await response.blob());
  } catch {
    throw new PictureFailure("Image failed to load.");
  }
}

/** Every picture, fetched side by side; when one fails the others are released again. */
async function loadAll(urls: readonly string[]): Promise<LoadedImage[]> {
  const settled = await Promise.allSettled(urls.map(loadImage));
  const failed = settled.find((result) => result.status === "rejected");
  if (failed) {
    for (const result of settled) if (result.status === "fulfilled") result.value.release();
    throw failed.reason;
  }
  return settled.map((result) => (result as PromiseFulfilledResult<LoadedImage>).value);
}

function themeColors(): PictureColors {
  if (typeof document === "undefined") return {};
  const style = getComputedStyle(document.documentElement);
  const token = (name: string) => style.getPropertyValue(name).trim() || undefined;
  return {
    appBackground: token("--app-bg"),
    surfaceSolid: token("--surface-solid"),
    accent: token("--accent"),
    accentStrong: token("--accent-strong"),
  };
}

function encodePng(canvas: HTMLCanvasElement): Promise<Blob> {
  return new Promise((resolve, reject) => {
    try {
      canvas.toBlob(
        (blob) => (blob ? resolve(blob) : reject(new PictureFailure("Unable to render clipboard image."))),
        "image/png",
      );
    } catch {
      reject(new PictureFailure("Unable to render clipboard image."));
    }
  });
}

/** Renders the comp's PNG from the catalog's remote load-screen art. */
export async function renderCompPicture(input: {
  readonly pairings: readonly Pairing[];
  readonly rating: { readonly score: number; readonly tier: RatingTier } | null;
  readonly catalog: Catalog;
}): Promise<PictureResult> {
  try {
    await document.fonts?.ready;
    const picks = byPosition(input.pairings).flatMap((pairing) => {
      const skin = input.catalog.skinById.get(pairing.skinId);
      return skin ? [{ pairing, skin }] : [];
    });
    if (picks.length === 0) throw new PictureFailure("No selected skins were available for image export.");

    const urls = picks.map(
      ({ pairing, skin }) => formAt(skin, pairing.skinFormIndex)?.loadScreenUrl ?? skin.loadScreenUrl,
    );
    const images = await measured("fetch", () => loadAll(urls));
    try {
      const cards: PictureCard[] = picks.map(({ pairing }, index) => ({
        positionIndex: pairing.positionIndex,
        sourceName: pairing.sourceName,
        skinName: pairing.skinName,
        needsAcquire: pairing.needsAcquire,
        image: (images[index] as LoadedImage).image,
      }));
      const canvas = document.createElement("canvas");
      const drawn = await measured("draw", async () =>
        drawCompPicture(canvas, {
          title: compTitle(input.pairings, input.catalog),
          rating: input.rating,
          cards,
          colors: themeColors(),
          notice: SHORT_LEGAL_NOTICE,
          fontFamily: CANVAS_FONT_FAMILY,
          scale: pixelScale(window.devicePixelRatio),
        }),
      );
      if (!drawn.ok) throw new PictureFailure(drawn.message);
      for (const image of images) image.release();
      images.length = 0;
      const png = await measured("encode", () => encodePng(canvas));
      return { ok: true, png };
    } finally {
      for (const image of images) image.release();
    }
  } catch (error) {
    if (error instanceof PictureFailure) return { ok: false, message: error.message };
    return { ok: false, message: error instanceof Error && error.message ? error.message : String(error) };
  }
}
