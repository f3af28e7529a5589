import { cleanup, render } from "@testing-library/react";
import { afterEach, beforeEach, vi } from "vitest";
import type { AppState } from "../../../app/appState";
import { AppStoreProvider } from "../../../shell/storeContext";
import { storeFromStorage } from "../../../app/testing/storeFixture";
import { BuildView } from "../BuildView";

/**
 * Registers what every Build tab test starts from: empty storage, and a layout observer that
 * observes nothing (the picker measures its grid; the test page has no layout to measure).
 */
export function startEachBuildViewTestClean() {
  beforeEach(() => {
    localStorage.clear();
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
}

/** The Build tab on a store read from storage, with `state` put in; the store is returned. */
export function renderBuildView(state: Partial<AppState>) {
  const app = storeFromStorage();
  app.setState(state);
  render(
    <AppStoreProvider store={app}>
      <BuildView />
    </AppStoreProvider>,
  );
  return app;
}
