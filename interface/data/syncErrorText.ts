import type { LastSyncError } from "../cloud/cloudSlice";

/**
 * When the upload failed, short enough for the banner: abbreviated month, day, hour and
 * minute in the user's locale. A time that cannot be read is shown as it was stored.
 */
export function syncErrorTime(at: string, locale?: string): string {
  const time = new Date(at);
  if (Number.isNaN(time.getTime())) return at;
  return new Intl.DateTimeFormat(locale, {
    month: "short",
    day: "numeric",
    hour: "numeric",
    minute: "2-digit",
  }).format(time);
}

/** What "Copy error" puts on the clipboard: the exact stored time, so a report can be matched to logs. */
export function syncErrorClipboardText(error: LastSyncError): string {
  return `[${error.at}] ${error.message}`;
}
