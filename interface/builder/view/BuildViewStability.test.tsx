import { act, fireEvent, screen, waitFor } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { LoreIndex } from "../../catalog/enrichment";
import { slotsWith } from "../model/testing/fixtureCatalog";
import { smallCatalog } from "../model/testing/smallCatalog";
import { renderBuildView, startEachBuildViewTestClean } from "./testing/renderBuildView";

startEachBuildViewTestClean();

/*
 * The five filter fields each read their suggestions from the store. Once two of them hold
 * chosen entries, a snapshot that is not stable per field re-renders the fields forever: React
 * reports it in the development build (which the test setup turns into a failure) and the
 * production build replaces the window by "Maximum update depth exceeded".
 */

const FIVE_ALL_SKINS = slotsWith({
  0: { sourceId: "all" },
  1: { sourceId: "all" },
  2: { sourceId: "all" },
  3: { sourceId: "all" },
  4: { sourceId: "all" },
});

// Every mode has a target five champions can share: a lore tag, a chroma and two skin lines.
const CHAMPIONS = ["Ahri", "Garen", "Jinx", "Leona", "Lux", "Vi"];
const catalog = smallCatalog(
  CHAMPIONS.map((id, index) => ({ id, key: index + 1 })),
  CHAMPIONS.flatMap((champion) => [
    { champion, num: 1, themes: ["Arcade"], chromas: ["Ruby"] },
    { champion, num: 2, themes: ["PROJECT"], chromas: ["Ruby"] },
  ]),
);

const LORE: LoreIndex = {
  tags: [{ id: "runeterra", label: "Runeterra", championIds: [] }],
  championIdsByTag: new Map([["runeterra", catalog.champions.map((champion) => champion.id)]]),
};

function renderFiveAllSkins() {
  const app = renderBuildView({ catalog, loreIndex: LORE, slots: FIVE_ALL_SKINS });
  // The champions have no lane data: Lane Fit off lets them play any lane.
  act(() => app.getState().setLaneFit(false));
  return app;
}

describe("the Build tab stays drawn", () => {
  it("after Random in Lore, then Chroma, then Skin mode on five All Skins slots", async () => {
    const app = renderFiveAllSkins();
    for (const [mode, filled] of [
      ["Lore", () => app.getState().filters.selectedLoreTags],
      ["Chroma", () => app.getState().filters.selectedChromas],
      ["Skin", () => app.getState().filters.selectedThemes],
    ] as const) {
      fireEvent.click(screen.getByRole("button", { name: mode }));
      fireEvent.click(screen.getByRole("button", { name: "Random" }));
      await waitFor(() => expect(app.getState().randomBusy).toBe(false));
      expect(app.getState().statusMessage).toMatch(/^Randomized /);
      expect(filled()).toHaveLength(1);
    }
    expect(screen.getAllByRole("combobox", { name: /^Player source for slot/ })).toHaveLength(5);
    expect(screen.getByRole("button", { name: /^Lore: Runeterra/ })).toBeTruthy();
  });

  it("after a Skin Line chip, a click into the Chroma field and a Chroma chip", () => {
    const app = renderFiveAllSkins();
    const skinLine = screen.getByRole("combobox", { name: "Skin Line" });
    fireEvent.change(skinLine, { target: { value: "Arcade" } });
    expect(app.getState().filters.selectedThemes).toEqual(["Arcade"]);
    const chroma = screen.getByRole("combobox", { name: "Chroma" });
    fireEvent.focus(chroma);
    fireEvent.click(chroma);
    fireEvent.change(chroma, { target: { value: "ruby" } });
    expect(app.getState().filters.selectedChromas).toEqual(["Ruby"]);
    expect(screen.getByRole("button", { name: /^Skin Line: Arcade/ })).toBeTruthy();
    expect(screen.getByRole("button", { name: /^Chroma: Ruby/ })).toBeTruthy();
    expect(screen.getAllByRole("combobox", { name: /^Player source for slot/ })).toHaveLength(5);
  });
});
