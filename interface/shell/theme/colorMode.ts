/** The two colour modes. A stored value may be anything; only "light" draws light. */
export type ColorMode = "dark" | "light";

export const DEFAULT_COLOR_MODE: ColorMode = "dark";

export function isLightMode(mode: string): boolean {
  return mode === "light";
}

/** The toggle's target: light only from dark; from anything else (light or unknown), dark. */
export function toggledColorMode(mode: string): ColorMode {
  return mode === "dark" ? "light" : "dark";
}
