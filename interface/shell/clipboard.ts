/** The outcome of a clipboard write: a failure carries the platform's message (possibly empty). */
export type ClipboardResult = { readonly ok: true } | { readonly ok: false; readonly message: string };

/** The platform's reason; a DOMException is not an Error in every engine, so read its message. */
function failureMessage(error: unknown): string {
  if (typeof error === "string") return error;
  const message = (error as { message?: unknown } | null)?.message;
  return typeof message === "string" ? message : "";
}

/**
 * Puts text on the system clipboard. The write starts before the first await, so it still
 * counts as part of the click that asked for it where the platform requires that.
 */
export async function writeClipboardText(text: string): Promise<ClipboardResult> {
  try {
    if (typeof navigator === "undefined" || !navigator.clipboard) {
      return { ok: false, message: "The clipboard is not available." };
    }
    await navigator.clipboard.writeText(text);
    return { ok: true };
  } catch (error) {
    return { ok: false, message: failureMessage(error) };
  }
}
