/** The accent themes, in the order the theme menu lists them. */
export const ACCENT_THEMES = [
  { value: "default", label: "Default Theme" },
  { value: "amethyst", label: "Amethyst" },
  { value: "citrine", label: "Citrine" },
  { value: "golden", label: "Golden" },
  { value: "obsidian", label: "Obsidian" },
  { value: "opal", label: "Opal" },
  { value: "pearl", label: "Pearl" },
  { value: "rose-quartz", label: "Rose Quartz" },
  { value: "sandstone", label: "Sandstone" },
  { value: "sapphire", label: "Sapphire" },
  { value: "turquoise", label: "Turquoise" },
] as const;

export type AccentTheme = (typeof ACCENT_THEMES)[number]["value"];

export const DEFAULT_ACCENT_THEME: AccentTheme = "default";

const VALUES: readonly string[] = ACCENT_THEMES.map((theme) => theme.value);

export function isAccentTheme(value: unknown): value is AccentTheme {
  return typeof value === "string" && VALUES.includes(value);
}
