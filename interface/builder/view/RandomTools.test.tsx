import { act, fireEvent, screen, waitFor } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { collectionOf } from "../../shell/testing/fixtures";
import { catalog, slotsWith } from "../model/testing/fixtureCatalog";
import { renderBuildView, startEachBuildViewTestClean } from "./testing/renderBuildView";

startEachBuildViewTestClean();

const renderWith = (slots = slotsWith({})) =>
  renderBuildView({ catalog, slots, localCollection: collectionOf("aaaaaaaa-0000-0000-0000-000000000001") });

describe("Random tools and the rating badge", () => {
  it("offer the mode switch, the button and, for Any Collection, the warning", () => {
    const app = renderWith();
    const random = screen.getByRole("button", { name: "Random" }) as HTMLButtonElement;
    expect(random.title).toBe("Randomize a Dravolinistic team comp.");
    expect(random.disabled).toBe(true);
    const modes = screen.getByRole("group", { name: "Random mode" });
    const skin = screen.getByRole("button", { name: "Skin" });
    expect(modes.contains(skin)).toBe(true);
    expect(skin.title).toBe("Random Skin mode");
    expect(skin.getAttribute("aria-pressed")).toBe("true");
    fireEvent.click(screen.getByRole("button", { name: "Lore" }));
    expect(app.getState().preferences.randomMode).toBe("lore");
    expect(screen.queryByText("!")).toBeNull();

    act(() => app.getState().assignPlayer("slot-2", "__any-friend"));
    expect(random.disabled).toBe(false);
    expect(screen.getByText("!").title).toBe(
      '"Any Collection" being assigned to one or multiple positions can greatly increase the processing time of "Random"',
    );
  });

  it("offer Best comp beside Random, off without a player and while a search runs", async () => {
    const app = renderWith();
    const best = screen.getByRole("button", { name: "Best comp" }) as HTMLButtonElement;
    expect(best.disabled).toBe(true);
    act(() => {
      // The fixture's one line fits no lanes.
      app.getState().setLaneFit(false);
      for (const slot of app.getState().slots) app.getState().assignPlayer(slot.id, "all");
    });
    expect(best.disabled).toBe(false);

    fireEvent.click(best);
    expect(best.disabled).toBe(true);
    expect(best.getAttribute("aria-busy")).toBe("true");
    // Random shares the search: it waits too.
    expect((screen.getByRole("button", { name: "Random" }) as HTMLButtonElement).disabled).toBe(true);
    await waitFor(() => expect(best.disabled).toBe(false));
    expect(app.getState().statusMessage).toMatch(/^Best Arcade comp: Dravolin Rating \d+ \(1 of \d+\)\.$/);
    expect(app.getState().slots.every((slot) => slot.selectedSkinId !== null)).toBe(true);

    act(() => app.getState().setPreference("language", "fr_FR"));
    expect(best.textContent).toBe("Meilleure compo");
  });

  it("shows the rating badge as pending until all five slots hold a skin, and hides it with its setting", () => {
    const app = renderWith(slotsWith({ 0: { sourceId: "all", selectedSkinId: 103015 } }));
    const badge = screen.getByText("Dravolin Rating: --");
    expect(badge.title).toBe("Select all five skins to calculate a Dravolin Rating. 1/5 selected.");
    expect(badge.className).toContain("rating-badge--pending");
    act(() => app.getState().setPreference("dravolinRatingEnabled", false));
    expect(screen.queryByText(/^Dravolin Rating/)).toBeNull();
  });
});
