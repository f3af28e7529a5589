import { afterEach, describe, expect, it } from "vitest";
import { applyStoredAppearance, firstPaintScript } from "./firstPaintAppearance";

const keys = { colorMode: "mode", accentTheme: "accent" };

function storageOf(values: Record<string, string>): Pick<Storage, "getItem"> {
  return { getItem: (key) => values[key] ?? null };
}

function appearanceOf(root: HTMLElement) {
  return [root.getAttribute("data-theme"), root.style.colorScheme, root.getAttribute("data-accent-theme")];
}

describe("appearance before the first paint", () => {
  it.each([
    ["nothing stored", {}, [null, "", null]],
    ["light and a theme", { mode: '"light"', accent: '"sapphire"' }, ["light", "light", "sapphire"]],
    ["dark and the default theme", { mode: '"dark"', accent: '"default"' }, ["dark", "dark", null]],
    ["an unknown mode draws dark", { mode: '"sepia"' }, ["sepia", "dark", null]],
    ["broken JSON and a number", { mode: '"li', accent: "5" }, [null, "", null]],
  ])("%s", (_label, values: Record<string, string>, expected) => {
    const root = document.createElement("html");
    applyStoredAppearance(root, storageOf(values), keys);
    expect(appearanceOf(root)).toEqual(expected);
  });

  it("storage that throws changes nothing", () => {
    const root = document.createElement("html");
    applyStoredAppearance(
      root,
      {
        getItem: () => {
          throw new Error("denied");
        },
      },
      keys,
    );
    expect(appearanceOf(root)).toEqual([null, "", null]);
  });

  describe("the inline script", () => {
    const root = document.documentElement;
    afterEach(() => {
      localStorage.clear();
      root.removeAttribute("data-theme");
      root.removeAttribute("data-accent-theme");
      root.style.colorScheme = "";
    });

    it("runs on its own and reads the real keys", () => {
      localStorage.setItem("dravolin:color-mode:v1", '"light"');
      localStorage.setItem("dravolin:accent-theme:v1", '"rose-quartz"');
      new Function(firstPaintScript())();
      expect(appearanceOf(root)).toEqual(["light", "light", "rose-quartz"]);
    });
  });
});
