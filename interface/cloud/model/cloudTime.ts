/**
 * A time from a cloud answer as ISO-8601 text, or null. Functions answer with text already, but
 * a database timestamp may also come through as its plain JSON shape ({seconds, nanoseconds},
 * or the admin SDK's {_seconds, _nanoseconds}) or as milliseconds.
 */
export function cloudTime(value: unknown): string | null {
  if (typeof value === "string") return value === "" ? null : value;
  if (typeof value === "number") return isoOrNull(value);
  if (typeof value === "object" && value !== null) {
    const stamp = value as Record<string, unknown>;
    const seconds = stamp.seconds ?? stamp._seconds;
    const nanos = stamp.nanoseconds ?? stamp._nanoseconds ?? 0;
    if (typeof seconds === "number" && typeof nanos === "number") {
      return isoOrNull(seconds * 1000 + Math.floor(nanos / 1e6));
    }
  }
  return null;
}

function isoOrNull(milliseconds: number): string | null {
  const date = new Date(milliseconds);
  return Number.isNaN(date.getTime()) ? null : date.toISOString();
}
