/** A colour with channels 0–255 and alpha 0–1. */
export interface Rgba {
  readonly r: number;
  readonly g: number;
  readonly b: number;
  readonly a: number;
}

export const OPAQUE_BLACK: Rgba = { r: 0, g: 0, b: 0, a: 1 };

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

function hexColor(text: string): Rgba | null {
  const digits = /^#([0-9a-f]{3,4}|[0-9a-f]{6}|[0-9a-f]{8})$/i.exec(text)?.[1];
  if (!digits) return null;
  const pairs = digits.length <= 4 ? [...digits].map((digit) => digit + digit) : (digits.match(/../g) ?? []);
  const [r = 0, g = 0, b = 0, a = 255] = pairs.map((pair) => parseInt(pair, 16));
  return { r, g, b, a: a / 255 };
}

const NUMBER = String.raw`[+-]?(?:\d+\.?\d*|\.\d+)(?:e[+-]?\d+)?`;
const PART = new RegExp(String.raw`^(${NUMBER})(%?)$`, "i");

function part(text: string, scale: number): number | null {
  const match = PART.exec(text.trim());
  if (!match) return null;
  const value = Number(match[1]);
  return match[2] ? (value / 100) * scale : value;
}

function functionalColor(text: string): Rgba | null {
  const match = /^rgba?\((.*)\)$/i.exec(text);
  if (!match) return null;
  const inner = (match[1] as string).trim();
  let parts: string[];
  if (inner.includes(",")) {
    parts = inner.split(",");
  } else {
    // The space-separated form: "r g b" or "r g b / a".
    const [channels = "", alpha, ...rest] = inner.split("/");
    if (rest.length > 0) return null;
    parts = channels.trim().split(/\s+/);
    if (alpha !== undefined) parts.push(alpha);
  }
  if (parts.length !== 3 && parts.length !== 4) return null;
  const [r, g, b] = parts.slice(0, 3).map((channel) => part(channel, 255));
  const a = parts.length === 4 ? part(parts[3] as string, 1) : 1;
  if (r == null || g == null || b == null || a == null) return null;
  return { r: clamp(r, 0, 255), g: clamp(g, 0, 255), b: clamp(b, 0, 255), a: clamp(a, 0, 1) };
}

/** Reads #rgb, #rgba, #rrggbb, #rrggbbaa and rgb()/rgba() with numbers or percentages. */
export function parseCssColor(text: string): Rgba | null {
  const trimmed = text.trim();
  return trimmed.startsWith("#") ? hexColor(trimmed) : functionalColor(trimmed);
}

/** A theme token's colour: its own value, else the default, else opaque black. */
export function themeColor(value: string | undefined, fallback: string): Rgba {
  return parseCssColor(value ?? "") ?? parseCssColor(fallback) ?? OPAQUE_BLACK;
}

/** Mixes every channel, alpha included, the share t towards opaque black. */
export function towardsBlack(color: Rgba, t: number): Rgba {
  return {
    r: color.r * (1 - t),
    g: color.g * (1 - t),
    b: color.b * (1 - t),
    a: color.a * (1 - t) + t,
  };
}

export function cssRgba(color: Rgba): string {
  const channel = (value: number) => Math.round(value);
  return `rgba(${channel(color.r)}, ${channel(color.g)}, ${channel(color.b)}, ${+color.a.toFixed(4)})`;
}
