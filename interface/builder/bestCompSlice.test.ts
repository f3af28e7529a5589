import { beforeEach, describe, expect, it } from "vitest";
import type { AppStore } from "../app/appState";
import { storeFromStorage } from "../app/testing/storeFixture";
import { bestCompFills } from "./model/bestCompFill";
import { smallCatalog, slotsWith } from "./model/testing/smallCatalog";
import { selectRandomInput, selectRatingView } from "./synergySelectors";

beforeEach(() => localStorage.clear());

const CHAMPIONS = ["Ahri", "Garen", "Jinx", "Leona", "LeeSin", "Lux"];

/**
 * PROJECT's legendary skins outrank Arcade's epic ones, both on six champions: the best comps
 * are PROJECT's, five champions of six, and twelve distinct comps exist.
 */
function makeCatalog() {
  return smallCatalog(
    CHAMPIONS.map((id, index) => ({ id, key: index + 1 })),
    [
      ...CHAMPIONS.map((champion) => ({ champion, num: 1, themes: ["Arcade"], chromas: ["Ruby"] })),
      ...CHAMPIONS.map((champion) => ({
        champion,
        num: 2,
        themes: ["PROJECT"],
        rarity: "kLegendary",
      })),
    ],
  );
}

function allSkinsApp(): AppStore {
  const app = storeFromStorage();
  app.setState({ catalog: makeCatalog(), slots: slotsWith(["all", "all", "all", "all", "all"]) });
  app.getState().setLaneFit(false);
  return app;
}

const settled = () => new Promise((resolve) => setTimeout(resolve, 0));

async function press(app: AppStore) {
  app.getState().bestComp();
  await settled();
  expect(app.getState().bestCompBusy).toBe(false);
}

const board = (app: AppStore) => app.getState().slots.map((slot) => slot.selectedSkinId);

describe("Best comp in the store", () => {
  it("fills the best, then each next one while nothing changes, and starts over after the tenth", async () => {
    const app = allSkinsApp();
    const expected = bestCompFills(selectRandomInput(app.getState()));
    if (!expected.ok) throw new Error(expected.status);
    expect(expected.fills).toHaveLength(10);
    app.getState().openSlotPicker("slot-1");

    await press(app);
    const first = app.getState();
    expect(first.statusMessage).toBe(
      `Best PROJECT comp: Dravolin Rating ${expected.fills[0]!.score} (1 of 10).`,
    );
    expect(selectRatingView(first).rating?.score).toBe(expected.fills[0]!.score);
    expect(first.filters.selectedThemes).toEqual(["PROJECT"]);
    expect(first.pickerSlotId).toBeNull();
    expect(first.slots).toEqual(expected.fills[0]!.slots);

    const seen = [board(app).join()];
    for (let index = 1; index < 10; index += 1) {
      // Nothing changed: the next comp comes from the list at once, without a search.
      app.getState().bestComp();
      expect(app.getState().bestCompBusy).toBe(false);
      expect(app.getState().slots).toEqual(expected.fills[index]!.slots);
      expect(app.getState().statusMessage).toMatch(new RegExp(`\\(${index + 1} of 10\\)\\.$`));
      seen.push(board(app).join());
    }
    expect(new Set(seen).size).toBe(10);

    app.getState().bestComp();
    expect(app.getState().slots).toEqual(expected.fills[0]!.slots);
    expect(app.getState().statusMessage).toMatch(/\(1 of 10\)\.$/);
  });

  it.each<[string, (app: AppStore) => void]>([
    ["a player left a slot", (app) => app.getState().assignPlayer("slot-5", "")],
    ["a skin locked", (app) => app.getState().toggleLock("slot-2", "skin")],
    ["a filter chosen", (app) => app.getState().chooseFilter("rarity", "kLegendary")],
    ["the mode changed", (app) => app.getState().setPreference("randomMode", "chroma")],
    ["the lanes were freed", (app) => app.getState().setLockLanes(false)],
    ["the catalog reloaded", (app) => app.setState({ catalog: makeCatalog() })],
  ])("starts from the best again when %s", async (_name, change) => {
    const app = allSkinsApp();
    await press(app);
    app.getState().bestComp();
    expect(app.getState().statusMessage).toMatch(/\(2 of \d+\)\.$/);
    change(app);
    const expected = bestCompFills(selectRandomInput(app.getState()));

    await press(app);
    if (!expected.ok) {
      // No chroma is owned by All Skins: a fresh search, and its refusal.
      expect(app.getState().statusMessage).toBe(expected.status);
      return;
    }
    expect(app.getState().slots).toEqual(expected.fills[0]!.slots);
    expect(app.getState().statusMessage).toMatch(/\(1 of \d+\)\.$/);
  });

  it("drops an answer for a comp changed meanwhile; Random waits for it", async () => {
    const app = allSkinsApp();
    app.getState().bestComp();
    expect(app.getState().bestCompBusy).toBe(true);
    app.getState().randomize();
    expect(app.getState().randomBusy).toBe(false);
    app.getState().assignPlayer("slot-5", "");
    await settled();
    expect(app.getState().bestCompBusy).toBe(false);
    expect(board(app).every((id) => id === null)).toBe(true);
    expect(app.getState().filters.selectedThemes).toEqual([]);
  });

  it("says why there is no comp, as Random does, with its toast", async () => {
    const app = allSkinsApp();
    app.getState().setWithinReach(true);
    await press(app);
    const refused = app.getState();
    expect(refused.statusMessage).toBe(
      "No Results Within Reach for the current assigned players and filters. Every skin line the players share is already complete without a purchase.",
    );
    expect(refused.toast).toEqual({ kind: "error", message: "No Results Within Reach" });
    app.getState().randomize();
    await settled();
    expect(app.getState().statusMessage).toBe(refused.statusMessage);
  });
});
