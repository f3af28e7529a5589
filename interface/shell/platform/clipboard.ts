import { binaryCallsUrl, errorText, hasBinaryCalls, invoke } from "../host";
import { sendBinaryCall } from "./binaryCall";

/*
 * The one gateway to the system clipboard. The host lets the page write the clipboard without
 * a fresh click, so a picture can be rendered first and written afterwards.
 */

export type ClipboardFailureCode = "unsupported" | "refused";

export type ClipboardResult =
  | { readonly ok: true }
  | { readonly ok: false; readonly code: ClipboardFailureCode; readonly message: string };

const failure = (code: ClipboardFailureCode, message: string): ClipboardResult => ({
  ok: false,
  code,
  message,
});

/** The platform's reason; a DOMException is not an Error in every engine, so read its message. */
function errorMessage(error: unknown): string {
  if (typeof error === "string") return error;
  const message = (error as { message?: unknown } | null)?.message;
  return typeof message === "string" ? message : "";
}

/** A drawn picture as a canvas reads it back: RGBA, four bytes a pixel, rows top to bottom. */
export interface PicturePixels {
  readonly width: number;
  readonly height: number;
  readonly pixels: ArrayBuffer;
}

/**
 * A picture for the clipboard: already a PNG, the pixels for the host to encode, or "written":
 * the thread that drew it has handed it to the host, which put it on the clipboard.
 */
export type ClipboardPicture =
  | { readonly kind: "png"; readonly png: Blob }
  | ({ readonly kind: "pixels" } & PicturePixels)
  | { readonly kind: "written" };

/**
 * True when pictures are best handed over as pixels: the desktop host encodes and writes them
 * off the page's thread, where the browser's encoder and clipboard write would hold it up.
 */
export function clipboardTakesPixels(): boolean {
  return hasBinaryCalls();
}

/** Puts a picture on the clipboard as an "image/png" item. */
export async function writePictureToClipboard(picture: ClipboardPicture): Promise<ClipboardResult> {
  if (picture.kind === "written") return { ok: true };
  return picture.kind === "png" ? writePngToClipboard(picture.png) : writePixelsThroughHost(picture);
}

/**
 * The host's binary-call address, for the thread that draws a picture to hand its pixels over
 * itself; null where the host takes no binary data.
 */
export function clipboardHostCalls(): string | null {
  return binaryCallsUrl();
}

const hostRefusal = (error: unknown) =>
  failure("refused", errorText(error) || "The clipboard refused the image.");

async function writePixelsThroughHost({ width, height, pixels }: PicturePixels): Promise<ClipboardResult> {
  try {
    await invoke("clipboard:write_png", { width, height, pixels });
    return { ok: true };
  } catch (error) {
    return hostRefusal(error);
  }
}

/**
 * Hands pixels to the host at `hostCalls` (see clipboardHostCalls) from whatever thread drew them,
 * page or worker; the host encodes the PNG and writes the clipboard.
 */
export async function writePixelsThrough(
  hostCalls: string,
  { width, height, pixels }: PicturePixels,
): Promise<ClipboardResult> {
  try {
    await sendBinaryCall(hostCalls, "clipboard:write_png", { width, height }, pixels);
    return { ok: true };
  } catch (error) {
    return hostRefusal(error);
  }
}

/** Puts a PNG picture on the clipboard as an "image/png" item. */
export async function writePngToClipboard(png: Blob): Promise<ClipboardResult> {
  const clipboard = typeof navigator === "undefined" ? undefined : navigator.clipboard;
  if (typeof clipboard?.write !== "function" || typeof ClipboardItem === "undefined") {
    return failure("unsupported", "Image clipboard is not supported in this WebView.");
  }
  try {
    await clipboard.write([new ClipboardItem({ "image/png": png })]);
    return { ok: true };
  } catch (error) {
    return failure("refused", errorMessage(error) || "The clipboard refused the image.");
  }
}

/**
 * Puts text on the clipboard: the platform's text write, or, when that is missing or refuses,
 * the copy command on a hidden field (older web views only allow that one). When both fail, the
 * platform's own reason is the one reported.
 */
export async function writeTextToClipboard(text: string): Promise<ClipboardResult> {
  const clipboard = typeof navigator === "undefined" ? undefined : navigator.clipboard;
  let refusal = "";
  if (typeof clipboard?.writeText === "function") {
    try {
      await clipboard.writeText(text);
      return { ok: true };
    } catch (error) {
      refusal = errorMessage(error);
    }
  }
  const copied = copyThroughHiddenField(text);
  return copied.ok || refusal === "" ? copied : failure("refused", refusal);
}

function copyThroughHiddenField(text: string): ClipboardResult {
  if (typeof document === "undefined" || !document.body) return failure("unsupported", "Copy failed");
  const field = document.createElement("textarea");
  field.value = text;
  field.readOnly = true;
  field.setAttribute("aria-hidden", "true");
  field.style.position = "fixed";
  field.style.left = "-10000px";
  field.style.top = "0";
  document.body.append(field);
  try {
    field.select();
    return document.execCommand("copy") ? { ok: true } : failure("refused", "Copy failed");
  } catch (error) {
    return failure("refused", errorMessage(error) || "Copy failed");
  } finally {
    field.remove();
  }
}
