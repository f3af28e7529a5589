import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { AppStoreProvider } from "../../shell/storeContext";
import { storeFromStorage } from "../../shell/testing/fixtures";
import { catalog, slotsWith } from "../model/testing/fixtureCatalog";
import { BuildView } from "./BuildView";

beforeEach(() => {
  localStorage.clear();
  // The picker measures its grid; the test page has no layout to measure.
  vi.stubGlobal(
    "ResizeObserver",
    class {
      observe() {}
      unobserve() {}
      disconnect() {}
    },
  );
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

function renderBuilder() {
  const app = storeFromStorage();
  app.setState({ catalog, slots: slotsWith({ 0: { sourceId: "all" } }) });
  render(
    <AppStoreProvider store={app}>
      <BuildView />
    </AppStoreProvider>,
  );
  return app;
}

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
