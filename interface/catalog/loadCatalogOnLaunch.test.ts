import { describe, expect, it, vi } from "vitest";
import { createStore } from "zustand/vanilla";
import type { AppStore } from "../shell/store";
import { loadCatalogOnLaunch } from "./loadCatalogOnLaunch";

function fakeStore(language: string) {
  const loadCatalogFor = vi.fn();
  const store = createStore<{ preferences: { language: string; colorMode: string }; loadCatalogFor: typeof loadCatalogFor }>()(
    () => ({ preferences: { language, colorMode: "dark" }, loadCatalogFor }),
  );
  return { store, loadCatalogFor };
}

describe("loadCatalogOnLaunch", () => {
  it("loads the language at start and again on every language change only", () => {
    const { store, loadCatalogFor } = fakeStore("de_DE");
    const stop = loadCatalogOnLaunch({ store: store as unknown as AppStore, root: document.documentElement, isCurrent: () => true });
    expect(loadCatalogFor.mock.calls).toEqual([["de_DE"]]);

    store.setState({ preferences: { language: "de_DE", colorMode: "light" } });
    store.setState({ preferences: { language: "ko_KR", colorMode: "light" } });
    store.setState({ preferences: { language: "de_DE", colorMode: "light" } });
    expect(loadCatalogFor.mock.calls).toEqual([["de_DE"], ["ko_KR"], ["de_DE"]]);

    stop?.();
    store.setState({ preferences: { language: "fr_FR", colorMode: "light" } });
    expect(loadCatalogFor).toHaveBeenCalledTimes(3);
  });
});
