// The catalog files come from servers we do not control, so every value is read as "unknown"
// and checked where it is used: a malformed entry is skipped, never allowed to break the build.

export type JsonObject = Readonly<Record<string, unknown>>;

export function asObject(value: unknown): JsonObject | undefined {
  return typeof value === "object" && value !== null && !Array.isArray(value)
    ? (value as JsonObject)
    : undefined;
}

export function asArray(value: unknown): readonly unknown[] {
  return Array.isArray(value) ? value : [];
}

/** A text value, or undefined for anything else. */
export function asText(value: unknown): string | undefined {
  return typeof value === "string" ? value : undefined;
}

/** An integer given as a number or as decimal text ("103000"), else undefined. */
export function asInteger(value: unknown): number | undefined {
  if (typeof value === "number") return Number.isInteger(value) ? value : undefined;
  if (typeof value !== "string") return undefined;
  // Ids come as bare digits thousands of times per catalog: those skip the trim and the pattern.
  if (isDigits(value)) return Number(value);
  const text = value.trim();
  return /^-?\d+$/.test(text) ? Number(text) : undefined;
}

function isDigits(text: string): boolean {
  if (text.length === 0) return false;
  for (let index = 0; index < text.length; index += 1) {
    const code = text.charCodeAt(index);
    if (code < 48 || code > 57) return false;
  }
  return true;
}

/** The entries of a file that is either a list or an object keyed by id. */
export function entriesOf(value: unknown): readonly unknown[] {
  if (Array.isArray(value)) return value;
  const object = asObject(value);
  return object ? Object.values(object) : [];
}
