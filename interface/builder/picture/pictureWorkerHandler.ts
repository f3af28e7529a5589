import type { PictureCanvas } from "./drawCompPicture";
import type { LoadImages } from "./pictureImages";
import { runPictureJob } from "./pictureJob";
import type { PictureWorkerReply, PictureWorkerRequest } from "./pictureWorkerProtocol";

/** A canvas the worker can draw on and encode. */
export type EncodingCanvas = PictureCanvas & { convertToBlob(options: { type: string }): Promise<Blob> };

/** What the worker takes from its platform. */
export interface PictureWorkerPlatform {
  /** True once the interface's fonts can be drawn here. */
  loadFonts(): Promise<boolean>;
  /** Null when there is no canvas with a 2D context. */
  makeCanvas(): EncodingCanvas | null;
  readonly loadImages?: LoadImages;
}

/**
 * The buffers a reply hands over rather than copies: the drawn pixels of a large picture are
 * megabytes the worker no longer needs.
 */
export function transferablesOf(message: PictureWorkerReply): Transferable[] {
  return message.kind === "picture" && message.picture.kind === "pixels" ? [message.picture.pixels] : [];
}

/** The worker's side: renders each job it is sent, or says it cannot render here at all. */
export function pictureWorkerHandler(
  reply: (message: PictureWorkerReply) => void,
  platform: PictureWorkerPlatform,
): (request: PictureWorkerRequest) => Promise<void> {
  let fonts: Promise<boolean> | null = null;
  return async ({ id, job }) => {
    fonts ??= platform.loadFonts().catch(() => false);
    if (!(await fonts)) {
      reply({ kind: "unsupported", id, message: "The interface's fonts could not be loaded in a worker." });
      return;
    }
    const canvas = platform.makeCanvas();
    if (!canvas) {
      reply({ kind: "unsupported", id, message: "No canvas can draw pictures in a worker here." });
      return;
    }
    const run = await runPictureJob(
      job,
      canvas,
      () => canvas.convertToBlob({ type: "image/png" }),
      platform.loadImages,
    );
    reply(
      run.result.ok
        ? { kind: "picture", id, picture: run.result.picture, steps: run.steps }
        : { kind: "failed", id, message: run.result.message, steps: run.steps },
    );
  };
}
