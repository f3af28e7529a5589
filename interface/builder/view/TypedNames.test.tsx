import { fireEvent, screen, within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { slotsWith } from "../model/testing/fixtureCatalog";
import { smallCatalog } from "../model/testing/smallCatalog";
import { renderBuildView, startEachBuildViewTestClean } from "./testing/renderBuildView";

startEachBuildViewTestClean();

const catalog = smallCatalog(
  ["Vi", "Viego", "Viktor", "Lux"].map((id, index) => ({ id, key: index + 1 })),
  [],
);

function renderBuilder() {
  return renderBuildView({ catalog, slots: slotsWith({}) });
}

function typeLetters(field: HTMLElement, text: string) {
  for (let end = 1; end <= text.length; end += 1) {
    fireEvent.change(field, { target: { value: text.slice(0, end) } });
  }
}

// A chip's text without its "x".
const chipNames = () =>
  screen.queryAllByRole("button", { name: /^Champion: / }).map((chip) => chip.firstChild?.textContent);

describe("typing a name into a field", () => {
  it("viktor, letter by letter, gives the chip Viktor and nothing else", () => {
    renderBuilder();
    const field = screen.getByRole("combobox", { name: "Champion" });
    typeLetters(field, "viktor");
    expect(chipNames()).toEqual(["Champion: Viktor"]);
    expect((field as HTMLInputElement).value).toBe("");
  });

  it("vi waits for a choice; choosing the suggestion Vi adds it", () => {
    renderBuilder();
    const field = screen.getByRole("combobox", { name: "Champion" });
    typeLetters(field, "vi");
    expect(chipNames()).toEqual(["Champion: vi"]);
    fireEvent.click(screen.getByRole("option", { name: "Vi" }));
    expect(chipNames()).toEqual(["Champion: Vi"]);
  });

  it("Enter takes a field's only suggestion", () => {
    const app = renderBuilder();
    const player = screen.getByRole("combobox", { name: "Player source for slot 1" });
    fireEvent.focus(player);
    fireEvent.change(player, { target: { value: "all s" } });
    const suggestions = within(player.closest(".suggest-field")!).getAllByRole("option");
    expect(suggestions.map((option) => option.textContent)).toEqual(["All Skins"]);
    fireEvent.keyDown(player, { key: "Enter" });
    expect(app.getState().slots[0]!.sourceId).toBe("all");
  });
});
