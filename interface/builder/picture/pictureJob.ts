import {
  type CompPictureInput,
  type PictureCanvas,
  type PictureCard,
  drawCompPicture,
} from "./drawCompPicture";
import { type LoadImages, type LoadedImage, PictureFailure, loadImages } from "./pictureImages";

export type PictureResult =
  { readonly ok: true; readonly png: Blob } | { readonly ok: false; readonly message: string };

/** A card as it is sent to be drawn: its art is still an address. */
export type PictureJobCard = Omit<PictureCard, "image"> & { readonly imageUrl: string };

/** Everything a picture is made of, as plain data that can cross to a worker. */
export type PictureJob = Omit<CompPictureInput, "cards"> & { readonly cards: readonly PictureJobCard[] };

/** One step of a render, in milliseconds since the epoch so any thread can place it. */
export interface PictureStep {
  readonly name: "fetch" | "draw" | "encode";
  readonly start: number;
  readonly end: number;
}

export interface PictureRun {
  readonly result: PictureResult;
  readonly steps: readonly PictureStep[];
}

const ENCODE_FAILED = "Unable to render clipboard image.";

const epochNow = () => performance.timeOrigin + performance.now();

/**
 * Fetches the art, draws the picture onto `canvas` and encodes it with `encode` (null or a throw
 * is an encoding failure). The same steps run in the picture worker and, where no worker can,
 * on the interface thread.
 */
export async function runPictureJob(
  job: PictureJob,
  canvas: PictureCanvas,
  encode: () => Promise<Blob | null>,
  load: LoadImages = loadImages,
): Promise<PictureRun> {
  const steps: PictureStep[] = [];
  const timed = async <T>(name: PictureStep["name"], work: () => Promise<T>): Promise<T> => {
    const start = epochNow();
    try {
      return await work();
    } finally {
      steps.push({ name, start, end: epochNow() });
    }
  };
  try {
    const images: LoadedImage[] = await timed("fetch", () => load(job.cards.map((card) => card.imageUrl)));
    try {
      const cards = job.cards.map((card, index): PictureCard => ({
        positionIndex: card.positionIndex,
        sourceName: card.sourceName,
        skinName: card.skinName,
        needsAcquire: card.needsAcquire,
        image: (images[index] as LoadedImage).image,
      }));
      const drawn = await timed("draw", async () => drawCompPicture(canvas, { ...job, cards }));
      if (!drawn.ok) throw new PictureFailure(drawn.message);
    } finally {
      for (const image of images) image.release();
    }
    const png = await timed("encode", async () => {
      try {
        return await encode();
      } catch {
        return null;
      }
    });
    if (!png) throw new PictureFailure(ENCODE_FAILED);
    return { result: { ok: true, png }, steps };
  } catch (error) {
    const message = error instanceof Error && error.message ? error.message : String(error);
    return { result: { ok: false, message }, steps };
  }
}
