import type { PictureImage } from "./drawCompPicture";

/** Raised inside a render to leave it with a message for the user. */
export class PictureFailure extends Error {}

/** A fetched picture and how to give its memory back. */
export interface LoadedImage {
  readonly image: PictureImage;
  release(): void;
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

export type LoadImages = (urls: readonly string[]) => Promise<LoadedImage[]>;

/** Every picture, fetched side by side; when one fails the others are released again. */
export const loadImages: LoadImages = async (urls) => {
  const settled = await Promise.allSettled(urls.map(loadImage));
  const failed = settled.find((result) => result.status === "rejected");
  if (failed) {
    for (const result of settled) if (result.status === "fulfilled") result.value.release();
    throw failed.reason;
  }
  return settled.map((result) => (result as PromiseFulfilledResult<LoadedImage>).value);
};
