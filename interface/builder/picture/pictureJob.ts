import {
  type CompPictureInput,
  type PictureCanvas,
  type PictureCard,
  drawCompPicture,
} from "./drawCompPicture";
import { type ClipboardPicture, writePixelsThrough } from "../../shell/platform/clipboard";
import { type LoadImages, type LoadedImage, PictureFailure, loadImages } from "./pictureImages";

export type PictureResult =
  | { readonly ok: true; readonly picture: ClipboardPicture }
  | { readonly ok: false; readonly message: string };

/** What a render hands back: a PNG file, or the drawn pixels for the host to encode. */
export type PictureOutput = ClipboardPicture["kind"];

/** A card as it is sent to be drawn: its art is still an address. */
export type PictureJobCard = Omit<PictureCard, "image"> & { readonly imageUrl: string };

/** Everything a picture is made of, as plain data that can cross to a worker. */
export type PictureJob = Omit<CompPictureInput, "cards"> & {
  readonly cards: readonly PictureJobCard[];
  readonly output: PictureOutput;
  /**
   * With "pixels": the host's binary-call address, where the thread that drew the picture sends
   * its pixels itself to be put on the clipboard (the result is then "written").
   */
  readonly hostCalls?: string | null;
};

/** One step of a render, in milliseconds since the epoch so any thread can place it. */
export interface PictureStep {
  /**
   * "encode": the PNG made here; "pixels": the drawn pixels read back instead; "send": the pixels
   * handed to the host until it answers that the clipboard holds the picture.
   */
  readonly name: "fetch" | "draw" | "encode" | "pixels" | "send";
  readonly start: number;
  readonly end: number;
}

export interface PictureRun {
  readonly result: PictureResult;
  readonly steps: readonly PictureStep[];
}

const ENCODE_FAILED = "Unable to render clipboard image.";

const epochNow = () => performance.timeOrigin + performance.now();

/** The canvas's pixels as drawn; null when they cannot be read. */
function readPixels(canvas: PictureCanvas): ClipboardPicture | null {
  const image = canvas.getContext("2d")?.getImageData(0, 0, canvas.width, canvas.height);
  if (!image) return null;
  return {
    kind: "pixels",
    width: image.width,
    height: image.height,
    pixels: image.data.buffer as ArrayBuffer,
  };
}

/**
 * Fetches the art, draws the picture onto `canvas` and hands it back as the job asks: encoded
 * with `encode`, or as its pixels (null or a throw is an encoding failure). The same steps run in
 * the picture worker and, where no worker can, on the interface thread.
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
    const picture = await timed(job.output === "pixels" ? "pixels" : "encode", async () => {
      try {
        if (job.output === "pixels") return readPixels(canvas);
        const png = await encode();
        return png ? ({ kind: "png", png } as const) : null;
      } catch {
        return null;
      }
    });
    if (!picture) throw new PictureFailure(ENCODE_FAILED);
    const hostCalls = job.hostCalls;
    if (picture.kind !== "pixels" || !hostCalls) return { result: { ok: true, picture }, steps };
    const written = await timed("send", () => writePixelsThrough(hostCalls, picture));
    if (!written.ok) throw new PictureFailure(written.message);
    return { result: { ok: true, picture: { kind: "written" } }, steps };
  } catch (error) {
    const message = error instanceof Error && error.message ? error.message : String(error);
    return { result: { ok: false, message }, steps };
  }
}
