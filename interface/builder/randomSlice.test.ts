import { beforeEach, describe, expect, it } from "vitest";
import { stored } from "../shell/testing/fixtures";
import { storeFromStorage } from "../app/testing/storeFixture";
import { selectRandomDisabled, selectRatingShown, selectRatingView } from "./synergySelectors";
import { catalog, slotsWith } from "./model/testing/fixtureCatalog";

beforeEach(() => localStorage.clear());

// The fixture catalog has one skin line on five champions: Arcade.
function appWithAllSkins(
  slots = slotsWith({
    0: { sourceId: "all" },
    1: { sourceId: "all" },
    2: { sourceId: "all" },
    3: { sourceId: "all" },
    4: { sourceId: "all" },
  }),
) {
  const app = storeFromStorage();
  app.setState({ catalog, slots });
  app.getState().setLaneFit(false);
  return app;
}

const settled = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("Random in the store", () => {
  it("fills the comp, sets the Skin Line filter to the drawn line, closes the picker and says so", async () => {
    const app = appWithAllSkins();
    app.getState().openSlotPicker("slot-1");
    app.getState().randomize();
    expect(app.getState().randomBusy).toBe(true);
    await settled();
    const state = app.getState();
    expect(state.randomBusy).toBe(false);
    expect(state.statusMessage).toBe("Randomized Arcade comp with lanes locked.");
    expect(state.filters.selectedThemes).toEqual(["Arcade"]);
    expect(state.pickerSlotId).toBeNull();
    const skins = state.slots.map((slot) => catalog.skinById.get(slot.selectedSkinId ?? -1));
    expect(skins.every((skin) => skin?.themes.includes("Arcade"))).toBe(true);
    expect(new Set(skins.map((skin) => skin?.championId)).size).toBe(5);
    // A full comp has its rating.
    expect(selectRatingView(state).rating?.strongestTheme).toBe("Arcade");
  });

  it("drops an answer when the comp changed meanwhile, and ignores a second press while one runs", async () => {
    const app = appWithAllSkins();
    app.getState().randomize();
    app.getState().randomize();
    app.getState().assignPlayer("slot-5", "");
    await settled();
    const state = app.getState();
    expect(state.randomBusy).toBe(false);
    expect(state.slots.every((slot) => slot.selectedSkinId === null)).toBe(true);
    expect(state.statusMessage).not.toMatch(/^Randomized/);
    expect(state.filters.selectedThemes).toEqual([]);
  });

  it("searches again when only loaded data arrived meanwhile, so the press is not lost", async () => {
    const app = appWithAllSkins();
    app.getState().randomize();
    // The store list lands from the cloud while the first search runs.
    app.setState({ storeList: new Set<number>() });
    await settled();
    await settled();
    const state = app.getState();
    expect(state.randomBusy).toBe(false);
    expect(state.statusMessage).toBe("Randomized Arcade comp with lanes locked.");
    expect(state.slots.every((slot) => slot.selectedSkinId !== null)).toBe(true);
  });

  it("reports when nothing can be completed, with an error toast", async () => {
    const app = appWithAllSkins();
    app.getState().setWithinReach(true);
    app.getState().randomize();
    await settled();
    expect(app.getState().statusMessage).toBe(
      "No Results Within Reach for the current assigned players and filters. No skin line is exactly one purchase away.",
    );
    expect(app.getState().toast).toEqual({ kind: "error", message: "No Results Within Reach" });
  });

  it("asks for a player first; the button is off without a catalog or an assigned slot", async () => {
    const app = storeFromStorage();
    expect(selectRandomDisabled(app.getState())).toBe(true);
    app.setState({ catalog });
    expect(selectRandomDisabled(app.getState())).toBe(true);
    app.setState({ slots: slotsWith({ 2: { sourceId: "__any-friend" } }) });
    expect(selectRandomDisabled(app.getState())).toBe(false);
    app.setState({ slots: slotsWith({}) });
    app.getState().randomize();
    await settled();
    expect(app.getState().statusMessage).toBe("Assign at least one player before randomizing.");
  });

  it("stores the random mode under its key and shows the rating only with its setting", () => {
    const app = appWithAllSkins();
    app.getState().setPreference("randomMode", "chroma");
    expect(stored("dravolin:random-mode:v1")).toBe("chroma");
    expect(selectRatingShown(app.getState())).toBe(true);
    app.getState().setPreference("dravolinRatingEnabled", false);
    expect(selectRatingShown(app.getState())).toBe(false);
    app.getState().setPreference("dravolinRatingEnabled", true);
    app.getState().setDravolinisticOnly(false);
    expect(selectRatingShown(app.getState())).toBe(false);
  });
});
