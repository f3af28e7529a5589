import type { ClipboardPicture } from "../../shell/platform/clipboard";
import type { PictureJob, PictureStep } from "./pictureJob";

/** Interface thread → worker. */
export interface PictureWorkerRequest {
  readonly id: number;
  readonly job: PictureJob;
}

/**
 * Worker → interface thread. "unsupported": this worker cannot draw the picture as the page
 * would (no canvas, or the interface's fonts did not load), so the interface thread has to;
 * "failed": the render itself failed, with the message for the user.
 */
export type PictureWorkerReply =
  | {
      readonly kind: "picture";
      readonly id: number;
      readonly picture: ClipboardPicture;
      readonly steps: readonly PictureStep[];
    }
  | {
      readonly kind: "failed";
      readonly id: number;
      readonly message: string;
      readonly steps: readonly PictureStep[];
    }
  | { readonly kind: "unsupported"; readonly id: number; readonly message: string };
