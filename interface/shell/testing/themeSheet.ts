import { readAssetText } from "./readAssetText.mjs";

/** selector → the custom properties it declares, from a style sheet's text. */
export function tokenBlocks(text: string): Map<string, Map<string, string>> {
  const result = new Map<string, Map<string, string>>();
  for (const match of text.matchAll(/([^{}]+)\{([^}]*)\}/g)) {
    const declarations = new Map<string, string>();
    for (const line of (match[2] ?? "").split(";")) {
      const [name, ...value] = line.split(":");
      if (name?.trim().startsWith("--")) declarations.set(name.trim(), value.join(":").trim());
    }
    result.set((match[1] ?? "").replace(/\/\*[\s\S]*?\*\//g, "").trim(), declarations);
  }
  return result;
}

/** The token blocks of the interface's theme sheet. */
export function themeSheet(): Map<string, Map<string, string>> {
  return tokenBlocks(readAssetText("themes.css"));
}

/** Every token as the page sees it in one colour mode and accent theme. */
export function resolvedTokens(
  sheet: Map<string, Map<string, string>>,
  mode: "dark" | "light",
  theme: string,
): Map<string, string> {
  const selectors = [":root"];
  if (mode === "light") selectors.push(':root[data-theme="light"]');
  if (theme !== "default") {
    selectors.push(`:root[data-accent-theme="${theme}"]`);
    if (mode === "light") selectors.push(`:root[data-theme="light"][data-accent-theme="${theme}"]`);
  }
  const tokens = new Map<string, string>();
  for (const selector of selectors)
    for (const [name, value] of sheet.get(selector) ?? []) tokens.set(name, value);
  return tokens;
}
