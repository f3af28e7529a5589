import { act, fireEvent, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { catalog, slotsWith } from "../model/testing/fixtureCatalog";
import { renderBuildView, startEachBuildViewTestClean } from "./testing/renderBuildView";

startEachBuildViewTestClean();

const renderBuilder = () =>
  renderBuildView({ catalog, slots: slotsWith({ 0: { sourceId: "all" }, 1: { sourceId: "all" } }) });

const slotOrder = (app: ReturnType<typeof renderBuilder>) => app.getState().slots.map((slot) => slot.id);

describe("the Build tab from the keyboard", () => {
  it("the art button is named for its slot and opens the picker; Escape closes it", () => {
    const app = renderBuilder();
    fireEvent.click(screen.getByRole("button", { name: "Select skin for slot 2" }));
    expect(app.getState().pickerSlotId).toBe("slot-2");
    fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" });
    expect(app.getState().pickerSlotId).toBeNull();
  });

  it("Escape that closes a suggestion list leaves the picker open", () => {
    const app = renderBuilder();
    act(() => app.getState().openSlotPicker("slot-1"));
    const field = screen.getByRole("combobox", { name: "Skin Line" });
    fireEvent.change(field, { target: { value: "a" } });
    fireEvent.keyDown(field, { key: "Escape" });
    expect(app.getState().pickerSlotId).toBe("slot-1");
  });

  it("Left and Right on a lane label move its slot and say where it went", () => {
    const app = renderBuilder();
    const lane = screen.getByRole("button", { name: "Move slot 1" });
    lane.focus();
    fireEvent.keyDown(lane, { key: "ArrowRight" });
    expect(slotOrder(app)).toEqual(["slot-2", "slot-1", "slot-3", "slot-4", "slot-5"]);
    expect(screen.getByText("Slot moved to Jungle.")).toBeTruthy();
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "Move slot 2" }));
    fireEvent.keyDown(document.activeElement!, { key: "ArrowLeft" });
    expect(slotOrder(app)).toEqual(["slot-1", "slot-2", "slot-3", "slot-4", "slot-5"]);
    expect(screen.getByText("Slot moved to Top.")).toBeTruthy();
  });

  it("a lane-locked slot's label takes no focus and does not move", () => {
    const app = renderBuilder();
    act(() => {
      app.getState().setLockLanes(false);
      app.setState({
        slots: app.getState().slots.map((slot, i) => (i === 0 ? { ...slot, lockLane: true } : slot)),
      });
    });
    expect(screen.queryByRole("button", { name: "Move slot 1" })).toBeNull();
    fireEvent.keyDown(screen.getByRole("button", { name: "Move slot 2" }), { key: "ArrowLeft" });
    expect(slotOrder(app)).toEqual(["slot-1", "slot-2", "slot-3", "slot-4", "slot-5"]);
  });
});
