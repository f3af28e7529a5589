import { describe, expect, it } from "vitest";
import { cssRgba, parseCssColor, themeColor, towardsBlack } from "./cssColor";

describe("theme colours", () => {
  it.each([
    ["#e3343f", "rgba(227, 52, 63, 1)"],
    ["#E3343F", "rgba(227, 52, 63, 1)"],
    ["#fff", "rgba(255, 255, 255, 1)"],
    ["#0008", "rgba(0, 0, 0, 0.5333)"],
    ["#08070880", "rgba(8, 7, 8, 0.502)"],
    ["  #080708 ", "rgba(8, 7, 8, 1)"],
    ["rgb(29, 20, 21)", "rgba(29, 20, 21, 1)"],
    ["rgba(29, 20, 21, 0.82)", "rgba(29, 20, 21, 0.82)"],
    ["rgba(100%, 50%, 0%, 50%)", "rgba(255, 128, 0, 0.5)"],
    ["rgb(29 20 21 / 0.5)", "rgba(29, 20, 21, 0.5)"],
    ["rgb(300, -4, 21)", "rgba(255, 0, 21, 1)"],
  ])("%s reads as %s", (text, rgba) => {
    const color = parseCssColor(text);
    expect(color && cssRgba(color)).toBe(rgba);
  });

  it.each([
    "",
    "red",
    "#12",
    "#12345",
    "#ggg",
    "rgb(1, 2)",
    "rgb(1, 2, 3, 4, 5)",
    "hsl(0, 0%, 0%)",
    "rgb(a, b, c)",
  ])("%s is no colour", (text) => {
    expect(parseCssColor(text)).toBeNull();
  });

  it("an unreadable token takes the default, and an unreadable default opaque black", () => {
    expect(cssRgba(themeColor("var(--x)", "#e3343f"))).toBe("rgba(227, 52, 63, 1)");
    expect(cssRgba(themeColor(undefined, "#080708"))).toBe("rgba(8, 7, 8, 1)");
    expect(cssRgba(themeColor("nope", "also nope"))).toBe("rgba(0, 0, 0, 1)");
  });

  it("mixing towards black darkens every channel and raises the alpha towards 1", () => {
    expect(cssRgba(towardsBlack({ r: 227, g: 52, b: 63, a: 1 }, 0.42))).toBe("rgba(132, 30, 37, 1)");
    expect(cssRgba(towardsBlack({ r: 200, g: 100, b: 0, a: 0.5 }, 0.5))).toBe("rgba(100, 50, 0, 0.75)");
  });
});
