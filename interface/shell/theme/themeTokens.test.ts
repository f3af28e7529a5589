import { describe, expect, it } from "vitest";
import { themeSheet } from "../testing/themeSheet";
import { ACCENT_THEMES } from "./accentThemes";

const TOKENS = [
  "--app-bg",
  "--app-glow-a",
  "--app-glow-b",
  "--surface",
  "--surface-raised",
  "--surface-solid",
  "--surface-strong",
  "--input-bg",
  "--modal-bg",
  "--text",
  "--text-strong",
  "--text-muted",
  "--text-soft",
  "--label",
  "--accent",
  "--accent-strong",
  "--accent-soft",
  "--accent-border",
  "--accent-border-strong",
  "--accent-contrast",
  "--bone",
  "--bone-strong",
  "--border",
  "--border-strong",
  "--control-bg",
  "--control-bg-hover",
  "--success",
  "--success-text",
  "--success-bg",
  "--success-border",
  "--warning",
  "--warning-text",
  "--warning-bg",
  "--danger",
  "--danger-bg",
  "--danger-text",
  "--shadow",
  "--icon-filter",
];

/** Background / accent / strong accent of each theme, dark then light. */
const MAIN_VALUES: Record<string, [string, string, string, string, string, string]> = {
  default: ["#080708", "#e3343f", "#ff5b64", "#fbf3e9", "#b9363e", "#8f2530"],
  amethyst: ["#0b0714", "#8f62ff", "#b795ff", "#f5efff", "#7f58d9", "#5c37aa"],
  citrine: ["#141006", "#e8bd34", "#ffd868", "#fff8dc", "#c99a1c", "#8f640b"],
  golden: ["#130d06", "#d99a35", "#ffbf5f", "#fff2df", "#bd7c23", "#7b4811"],
  obsidian: ["#07090c", "#7f8da0", "#b4c0cf", "#eef1f5", "#687586", "#3e4856"],
  opal: ["#061115", "#6adbd2", "#f0a8d3", "#eefafa", "#35aba8", "#a33f73"],
  pearl: ["#100e0d", "#d8c5ae", "#f1dfc8", "#fbf5ee", "#b59f87", "#7c644d"],
  "rose-quartz": ["#150811", "#e96f9b", "#ff9fc1", "#fff0f6", "#d95f8a", "#9a3158"],
  sandstone: ["#130d09", "#c9875b", "#edb083", "#fff1e5", "#bd7650", "#7d3f22"],
  sapphire: ["#050b17", "#3974ed", "#73a0ff", "#edf4ff", "#376ee0", "#21458f"],
  turquoise: ["#061314", "#24c3be", "#63eee7", "#ecfbfa", "#21aaa7", "#116d70"],
};

const sheet = themeSheet();
const main = (block: Map<string, string> | undefined) => [
  block?.get("--app-bg"),
  block?.get("--accent"),
  block?.get("--accent-strong"),
];

describe("colour tokens", () => {
  it.each([":root", ':root[data-theme="light"]'])("%s sets every token", (selector) => {
    expect([...(sheet.get(selector)?.keys() ?? [])].sort()).toEqual([...TOKENS].sort());
  });

  it("the mode colours", () => {
    const pick = (selector: string) =>
      ["--text", "--success", "--warning", "--danger"].map((token) => sheet.get(selector)?.get(token));
    expect(pick(":root")).toEqual(["#f5eddd", "#55c7b8", "#e8c46d", "#dd5260"]);
    expect(pick(':root[data-theme="light"]')).toEqual(["#302320", "#2d7f75", "#a36a21", "#b9363e"]);
  });

  it.each(ACCENT_THEMES.map((theme) => theme.value))("%s has its main values in both modes", (theme) => {
    const [darkBg, darkAccent, darkStrong, lightBg, lightAccent, lightStrong] = MAIN_VALUES[theme] ?? [];
    const dark = theme === "default" ? ":root" : `:root[data-accent-theme="${theme}"]`;
    const light =
      theme === "default"
        ? ':root[data-theme="light"]'
        : `:root[data-theme="light"][data-accent-theme="${theme}"]`;
    expect(main(sheet.get(dark))).toEqual([darkBg, darkAccent, darkStrong]);
    expect(main(sheet.get(light))).toEqual([lightBg, lightAccent, lightStrong]);
  });

  it("an accent theme's light block overrides everything its dark block sets", () => {
    for (const { value } of ACCENT_THEMES.filter((theme) => theme.value !== "default")) {
      const dark = [...(sheet.get(`:root[data-accent-theme="${value}"]`)?.keys() ?? [])];
      const light = sheet.get(`:root[data-theme="light"][data-accent-theme="${value}"]`);
      expect(
        dark.filter((token) => !light?.has(token)),
        value,
      ).toEqual([]);
    }
  });
});
