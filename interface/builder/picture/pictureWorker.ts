// The comp picture, drawn and encoded off the interface thread: the web view rasterises and
// encodes a canvas on the thread that owns it, and for a five-card picture that froze the
// interface for seconds.
import interBold from "@fontsource/inter/files/inter-latin-700-normal.woff2?url";
import interRegular from "@fontsource/inter/files/inter-latin-400-normal.woff2?url";
import type { EncodingCanvas } from "./pictureWorkerHandler";
import { pictureWorkerHandler, transferablesOf } from "./pictureWorkerHandler";
import type { PictureWorkerReply, PictureWorkerRequest } from "./pictureWorkerProtocol";

interface WorkerScope {
  onmessage: ((event: MessageEvent<PictureWorkerRequest>) => void) | null;
  postMessage(message: PictureWorkerReply, transfer: Transferable[]): void;
  readonly fonts?: FontFaceSet;
}

const scope = self as unknown as WorkerScope;

/*
 * A worker does not see the page's @font-face rules, so the interface's shipped faces are
 * registered again with the same weight ranges: the picture's text then measures and wraps
 * exactly as it would on the page.
 */
async function loadFonts(): Promise<boolean> {
  if (!scope.fonts || typeof FontFace === "undefined") return false;
  const faces = [
    new FontFace("Inter", `url(${interRegular})`, { weight: "400 600", style: "normal" }),
    new FontFace("Inter", `url(${interBold})`, { weight: "700 950", style: "normal" }),
  ];
  for (const face of faces) scope.fonts.add(face);
  await Promise.all(faces.map((face) => face.load()));
  return true;
}

function makeCanvas(): EncodingCanvas | null {
  if (typeof OffscreenCanvas === "undefined") return null;
  const canvas = new OffscreenCanvas(1, 1);
  // Asked for first, so the drawing's context is this one: a canvas kept in memory, whose pixels
  // read back at once. The accelerated canvas took several times as long to draw and read back
  // where rendering is software-only (measured with scripts/bench-copy).
  return canvas.getContext("2d", { willReadFrequently: true }) ? (canvas as unknown as EncodingCanvas) : null;
}

const handle = pictureWorkerHandler((reply) => scope.postMessage(reply, transferablesOf(reply)), {
  loadFonts,
  makeCanvas,
});
scope.onmessage = (event) => void handle(event.data);
