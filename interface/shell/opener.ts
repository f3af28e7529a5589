import { hasHost, invoke } from "./host";

/** Only web pages leave the interface this way; the host's opener refuses anything else too. */
function isWebAddress(url: string): boolean {
  try {
    const { protocol } = new URL(url);
    return protocol === "https:" || protocol === "http:";
  } catch {
    return false;
  }
}

/**
 * Opens a web page in the user's browser: through the desktop host's opener, or, when there is
 * no host or it cannot open it, in a new window that gets no handle back on this page (so the
 * page cannot reach the interface or its command bridge). Returns false when the address is
 * not a web address and nothing was opened.
 */
export async function openWebPage(url: string): Promise<boolean> {
  if (!isWebAddress(url)) return false;
  if (hasHost()) {
    try {
      await invoke("opener:open_url", { url });
      return true;
    } catch {
      // The system has no browser to hand it to: the web view's own window is the fallback.
    }
  }
  window.open(url, "_blank", "noopener,noreferrer");
  return true;
}
