/*
 * A host command whose one binary argument travels as the body of a POST on the app's scheme.
 * It needs no window: a worker of the page makes the call itself, so megabytes of pixels never
 * pass through the page's thread. The host answers it exactly as the page's bridge call.
 */

/** A rejection's message comes as a JSON string, so that the whole text arrives. */
function textOf(raw: string): string {
  try {
    const text: unknown = JSON.parse(raw);
    return typeof text === "string" ? text : raw;
  } catch {
    return raw;
  }
}

const reasonOf = (error: unknown) =>
  error instanceof Error && error.message ? error.message : String(error);

/**
 * Calls `command` at `url` (the host's binary-call address) with `args` and `bytes`. Resolves with
 * the command's JSON result; rejects with the host's message text (always a string).
 */
export async function sendBinaryCall(
  url: string,
  command: string,
  args: Record<string, unknown>,
  bytes: ArrayBuffer,
): Promise<unknown> {
  let address: string;
  try {
    address = `${url}?command=${encodeURIComponent(command)}&args=${encodeURIComponent(JSON.stringify(args))}`;
  } catch (error) {
    throw `Arguments for ${command} could not be encoded: ${reasonOf(error)}`;
  }
  let text: string;
  let ok: boolean;
  try {
    const response = await fetch(address, { method: "POST", body: bytes, cache: "no-store" });
    ok = response.ok;
    text = await response.text();
  } catch (error) {
    throw reasonOf(error);
  }
  if (!ok) throw textOf(text);
  try {
    return JSON.parse(text);
  } catch {
    throw `The host's answer to ${command} could not be read.`;
  }
}
