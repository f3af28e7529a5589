import { describe, expect, it, vi } from "vitest";
import { createStore } from "zustand/vanilla";
import type { AppStore } from "../app/appState";
import { loadCatalogOnLaunch } from "./loadCatalogOnLaunch";

function fakeStore(language: string) {
  const loadCatalogFor = vi.fn();
  const store = createStore<{
    preferences: { language: string; colorMode: string };
    catalogRetries: number;
    loadCatalogFor: typeof loadCatalogFor;
  }>()(() => ({ preferences: { language, colorMode: "dark" }, catalogRetries: 0, loadCatalogFor }));
  return { store, loadCatalogFor };
}

describe("loadCatalogOnLaunch", () => {
  it("loads the language at start and again on every language change only", () => {
    const { store, loadCatalogFor } = fakeStore("de_DE");
    const isCurrent = () => true;
    const stop = loadCatalogOnLaunch({
      store: store as unknown as AppStore,
      root: document.documentElement,
      isCurrent,
    });
    expect(loadCatalogFor.mock.calls).toEqual([["de_DE", isCurrent]]);

    store.setState({ preferences: { language: "de_DE", colorMode: "light" } });
    store.setState({ preferences: { language: "ko_KR", colorMode: "light" } });
    store.setState({ preferences: { language: "de_DE", colorMode: "light" } });
    expect(loadCatalogFor.mock.calls.map(([requested]) => requested)).toEqual(["de_DE", "ko_KR", "de_DE"]);

    stop?.();
    store.setState({ preferences: { language: "fr_FR", colorMode: "light" } });
    expect(loadCatalogFor).toHaveBeenCalledTimes(3);
  });
});
