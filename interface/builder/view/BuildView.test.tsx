import { act, fireEvent, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { catalog, slotsWith } from "../model/testing/fixtureCatalog";
import { renderBuildView, startEachBuildViewTestClean } from "./testing/renderBuildView";

startEachBuildViewTestClean();

const renderBuilder = () => renderBuildView({ catalog, slots: slotsWith({ 0: { sourceId: "all" } }) });

describe("the Build tab", () => {
  it("Reset Filters says why it is off; a chip removes what it names and enables it", () => {
    const app = renderBuilder();
    const reset = screen.getByRole("button", { name: "Reset Filters" }) as HTMLButtonElement;
    expect(reset.disabled).toBe(true);
    expect(reset.title).toBe("No active filters");
    fireEvent.click(screen.getByRole("button", { name: /^Lane Fit/ }));
    expect(app.getState().preferences.laneFit).toBe(false);
    expect(screen.getByRole("button", { name: /^Lane Fit Off/ })).toBeTruthy();
    expect(reset.disabled).toBe(false);
  });

  it("the picker counts its skins, says when nothing is found, and Back returns to the slots", () => {
    const app = renderBuilder();
    fireEvent.click(screen.getAllByTitle("Select Skin")[0]!);
    expect(screen.getByRole("heading", { name: "All Skins" })).toBeTruthy();
    // With Lane Fit on, the Top slot's synergy verdict keeps only skins of Top champions.
    expect(screen.getByText(/^\d+ of 29 skins$/)).toBeTruthy();
    expect(screen.getByText("Dravolinistic Only", { selector: ".picker-count-note" })).toBeTruthy();
    act(() => app.getState().setDravolinisticOnly(false));
    expect(screen.getByText("29 skins")).toBeTruthy();

    act(() => app.getState().setQuery("no such skin"));
    expect(screen.getByText("0 skins")).toBeTruthy();
    expect(screen.getByText("No Results Found")).toBeTruthy();
    act(() => app.getState().setWithinReach(true));
    expect(screen.getByText("No Results Within Reach")).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(app.getState().pickerSlotId).toBeNull();
    expect(screen.getByRole("combobox", { name: "Player source for slot 1" })).toBeTruthy();
  });

  it("slot controls carry their accessible names; a pick shows its tools", () => {
    const app = renderBuilder();
    act(() =>
      app.getState().pickSkin("slot-1", {
        skin: catalog.skinById.get(147001)!,
        withinReachNeeded: false,
        withinReachAcquisitionLabel: "",
      }),
    );
    for (const name of [
      "Show skin details for slot 1",
      "Lock skin for slot 1",
      "Clear selected skin for slot 1",
      "Show next K/DA ALL OUT Seraphine Indie form",
    ]) {
      expect(screen.getByRole("button", { name })).toBeTruthy();
    }
    expect(screen.queryByRole("button", { name: "Lock lane for slot 1" })).toBeNull();
    expect(screen.getByRole("combobox", { name: "Champion lock for slot 2" })).toBeTruthy();
    expect(screen.getByRole("textbox", { name: "Mastery override for slot 3" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Lock skin for slot 1" }));
    expect(screen.getByRole("button", { name: "Lock skin for slot 1" }).getAttribute("aria-pressed")).toBe(
      "true",
    );
  });
});
