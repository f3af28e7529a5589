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

/** Loads one picture. */
export type LoadImage = (url: string) => Promise<LoadedImage>;

/**
 * Keeps the last `keep` decoded pictures between renders: copying the same comp again, or one
 * that shares picks, then neither fetches nor decodes them again (the decoding is most of the
 * fetch step). A picture in use by a render is never given back under it; a failed load is not
 * kept, so the next render tries again.
 */
export function cachedImages(load: LoadImage, keep: number): LoadImage {
  interface Entry {
    readonly loaded: Promise<LoadedImage>;
    users: number;
  }
  const entries = new Map<string, Entry>();
  const trim = () => {
    for (const [url, entry] of entries) {
      if (entries.size <= keep) return;
      if (entry.users > 0) continue;
      entries.delete(url);
      void entry.loaded.then((loaded) => loaded.release());
    }
  };
  return async (url) => {
    let entry = entries.get(url);
    if (entry)
      entries.delete(url); // the map's order is the order of use: oldest first
    else entry = { loaded: load(url), users: 0 };
    entries.set(url, entry);
    entry.users += 1;
    const used = entry;
    let loaded: LoadedImage;
    try {
      loaded = await used.loaded;
    } catch (error) {
      used.users -= 1;
      if (entries.get(url) === used) entries.delete(url);
      throw error;
    }
    trim();
    let released = false;
    return {
      image: loaded.image,
      release: () => {
        if (released) return;
        released = true;
        used.users -= 1;
        trim();
      },
    };
  };
}

/** Every picture, fetched side by side; when one fails the others are released again. */
export function imagesLoader(load: LoadImage): LoadImages {
  return async (urls) => {
    const settled = await Promise.allSettled(urls.map(load));
    const failed = settled.find((result) => result.status === "rejected");
    if (failed) {
      for (const result of settled) if (result.status === "fulfilled") result.value.release();
      throw failed.reason;
    }
    return settled.map((result) => (result as PromiseFulfilledResult<LoadedImage>).value);
  };
}

/** A comp's five pictures and those of the comp before it. */
const KEPT_PICTURES = 10;

export const loadImages: LoadImages = imagesLoader(cachedImages(loadImage, KEPT_PICTURES));
