import { describe, expect, it } from "vitest";
import { readAssetText } from "../testing/readAssetText.mjs";
import { resolvedTokens, themeSheet } from "../testing/themeSheet";
import { ACCENT_THEMES } from "./accentThemes";

type Rgba = [number, number, number, number];

function parseColor(text: string): Rgba {
  const hex = /^#([0-9a-f]{6})$/i.exec(text);
  if (hex) {
    const value = parseInt(hex[1] ?? "", 16);
    return [(value >> 16) & 255, (value >> 8) & 255, value & 255, 1];
  }
  const rgba = /^rgba?\(([^)]*)\)$/.exec(text);
  if (rgba) {
    const [r = 0, g = 0, b = 0, a = 1] = (rgba[1] ?? "").split(",").map(Number);
    return [r, g, b, a];
  }
  throw new Error(`Not a colour: ${text}`);
}

/** A colour painted over an opaque one. */
function over([r, g, b, a]: Rgba, [br, bg, bb]: Rgba): Rgba {
  return [r * a + br * (1 - a), g * a + bg * (1 - a), b * a + bb * (1 - a), 1];
}

function luminance([r, g, b]: Rgba): number {
  const linear = (channel: number) => {
    const c = channel / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

function contrast(a: Rgba, b: Rgba): number {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x) as [number, number];
  return (light + 0.05) / (dark + 0.05);
}

const sheet = themeSheet();
const cases = ACCENT_THEMES.flatMap(({ value }) =>
  (["dark", "light"] as const).map((mode) => [value, mode] as const),
);

// Text tokens used for reading text (labels, footer, tabs), on every surface the page paints
// under them: the page, its glowing corners, the header and panels. The strong accent is text
// only on the active tab, in the header.
const TEXT_TOKENS: Record<string, readonly string[] | "everywhere"> = {
  "--text": "everywhere",
  "--text-strong": "everywhere",
  "--text-muted": "everywhere",
  "--text-soft": "everywhere",
  "--label": "everywhere",
  "--accent-strong": ["header", "active tab"],
};

describe("text contrast", () => {
  it.each(cases)("%s in %s mode keeps every text token at 4.5:1 or more", (theme, mode) => {
    const tokens = resolvedTokens(sheet, mode, theme);
    const color = (name: string) => parseColor(tokens.get(name) ?? "");
    const page = color("--app-bg");
    const backgrounds: Record<string, Rgba> = {
      page,
      "top-left glow": over(color("--app-glow-a"), page),
      "top-right glow": over(color("--app-glow-b"), page),
      header: over(color("--surface"), over(color("--app-glow-a"), page)),
      panel: color("--surface-solid"),
      "active tab": over(color("--accent-soft"), over(color("--surface"), page)),
    };
    const failures: string[] = [];
    for (const [token, places] of Object.entries(TEXT_TOKENS)) {
      for (const [where, background] of Object.entries(backgrounds)) {
        if (places !== "everywhere" && !places.includes(where)) continue;
        const ratio = contrast(over(color(token), background), background);
        if (ratio < 4.5) failures.push(`${token} on ${where}: ${ratio.toFixed(2)}`);
      }
    }
    // Status texts on their own tinted backgrounds (the catalog banner, warnings, toasts).
    for (const kind of ["danger", "warning", "success"]) {
      const background = over(color(`--${kind}-bg`), page);
      const ratio = contrast(over(color(`--${kind}-text`), background), background);
      if (ratio < 4.5) failures.push(`--${kind}-text on --${kind}-bg: ${ratio.toFixed(2)}`);
    }
    expect(failures).toEqual([]);
  });
});

describe("logo contrast", () => {
  const logoColors = (file: string) =>
    [...readAssetText(file).matchAll(/stop-color="(#[0-9a-f]{6})"/gi)].map((match) =>
      parseColor(match[1] ?? ""),
    );

  // The wordmark is read like text, so it gets the text ratio in every colour of its gradient.
  it.each(cases)("%s in %s mode: the logo stands out from the header", (theme, mode) => {
    const tokens = resolvedTokens(sheet, mode, theme);
    const color = (name: string) => parseColor(tokens.get(name) ?? "");
    const header = over(color("--surface"), color("--app-bg"));
    const colors = logoColors(mode === "light" ? "logo-light.svg" : "logo.svg");
    expect(colors.length).toBeGreaterThan(0);
    for (const logo of colors) expect(contrast(logo, header)).toBeGreaterThanOrEqual(4.5);
  });
});
