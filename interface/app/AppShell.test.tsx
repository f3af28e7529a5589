import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { LcuStatus } from "../shell/hostRecords";
import { LEGAL_NOTICE } from "../shell/legalNotice";
import { TOAST_MS } from "../shell/slices/statusSlice";
import { AppStoreProvider } from "../shell/storeContext";
import { collectionOf, runningStatus, store, summonerOf } from "../shell/testing/fixtures";
import { AppShell } from "../shell/view/AppShell";
import { ShellPartsProvider } from "../shell/view/shellParts";
import { APP_PARTS } from "./appParts";
import type { AppStore } from "./appState";
import { storeFromStorage } from "./testing/storeFixture";

const A = "aaaaaaaa-0000-0000-0000-000000000001";
const B = "bbbbbbbb-0000-0000-0000-000000000002";

function renderShell(app: AppStore = storeFromStorage()) {
  render(
    <AppStoreProvider store={app}>
      <ShellPartsProvider parts={APP_PARTS}>
        <AppShell />
      </ShellPartsProvider>
    </AppStoreProvider>,
  );
  return app;
}

beforeEach(() => localStorage.clear());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("League status pill", () => {
  const offline: LcuStatus = {
    is_running: false,
    port: null,
    install_dir: null,
    summoner: null,
    message: "x",
    summoner_unknown: false,
  };
  it.each<[string, LcuStatus | null, string | null, string, string[]]>([
    ["no answer yet", null, null, "Checking", ["status-pill--muted"]],
    ["client closed", offline, null, "Offline", ["status-pill--muted"]],
    ["client without summoner", runningStatus(null), null, "Signed out", ["status-pill--muted"]],
    ["signed in, same account as the collection", runningStatus(summonerOf(A)), A, "Ahri Main#EUW", []],
    ["signed in, no collection", runningStatus(summonerOf(A)), null, "Ahri Main#EUW", []],
    [
      "signed in to another account",
      runningStatus(summonerOf(B, { display_name: "Lux#NA1" })),
      A,
      "Lux#NA1",
      ["status-pill--warning"],
    ],
  ])("%s", (_name, status, collectionPuuid, value, styles) => {
    const app = storeFromStorage();
    app.setState({
      clientStatus: status,
      localCollection: collectionPuuid ? collectionOf(collectionPuuid) : null,
    });
    renderShell(app);
    const pill = screen.getByTestId("league-status");
    expect(pill.textContent).toBe(`League: ${value}`);
    // The name may be cut to fit the header; the tooltip always holds all of it.
    expect(pill.title).toBe(`League: ${value}`);
    expect(within(pill).getByText(value).tagName).toBe("STRONG");
    const shown = ["status-pill--muted", "status-pill--warning"].filter((style) =>
      pill.classList.contains(style),
    );
    expect(shown).toEqual(styles);
  });
});

describe("tabs", () => {
  it("shows the six tabs in order and switches the view", () => {
    const app = renderShell();
    const tabs = within(screen.getByRole("navigation")).getAllByRole("button");
    expect(tabs.map((tab) => tab.textContent)).toEqual([
      "Build",
      "Friends",
      "Saved",
      "Data",
      "About",
      "Settings",
    ]);
    expect(tabs[0]?.getAttribute("aria-current")).toBe("page");

    fireEvent.click(screen.getByRole("button", { name: "Data" }));
    expect(app.getState().activeTab).toBe("data");
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Data");
    expect(screen.getByRole("button", { name: "Data" }).getAttribute("aria-current")).toBe("page");
  });

  it("pressing the active tab closes an open skin picker and keeps the tab", () => {
    const app = storeFromStorage();
    app.getState().openPicker("slot-1");
    renderShell(app);
    fireEvent.click(screen.getByRole("button", { name: "Build" }));
    expect(app.getState()).toMatchObject({ activeTab: "builder", pickerSlotId: null });
  });
});

describe("colour-mode toggle", () => {
  it.each([
    ["dark", "Switch to light mode", "Light Mode", "light"],
    ["light", "Switch to dark mode", "Dark Mode", "dark"],
  ])("in %s mode", (mode, name, tooltip, next) => {
    store("dravolin:color-mode:v1", mode);
    const app = renderShell();
    const toggle = screen.getByRole("button", { name });
    expect(toggle.getAttribute("title")).toBe(tooltip);
    fireEvent.click(toggle);
    expect(app.getState().preferences.colorMode).toBe(next);
    expect(
      screen.getByRole("button", { name: next === "light" ? "Switch to dark mode" : "Switch to light mode" }),
    ).toBeTruthy();
  });
});

describe("toast", () => {
  it("shows the mark and message in the status region and disappears 2400 ms after the last one", () => {
    vi.useFakeTimers();
    const app = renderShell();
    const region = screen.getByRole("status");
    act(() => app.getState().showToast("success", "Collection synced locally"));
    expect(region.textContent).toBe("OKCollection synced locally");
    act(() => {
      vi.advanceTimersByTime(2000);
      app.getState().showToast("error", "Sync failed");
    });
    expect(region.textContent).toBe("!Sync failed");
    act(() => vi.advanceTimersByTime(TOAST_MS - 1));
    expect(region.textContent).toBe("!Sync failed");
    act(() => vi.advanceTimersByTime(1));
    expect(region.textContent).toBe("");
  });
});

describe("page", () => {
  it("has the logo and the legal notice, and no catalog banner without a catalog error", () => {
    renderShell();
    expect(screen.getByRole("img", { name: "Dravolin" })).toBeTruthy();
    expect(screen.getByRole("contentinfo").textContent).toBe(LEGAL_NOTICE);
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("shows a catalog load failure in words above the tab content, with Retry beside it", () => {
    const app = storeFromStorage();
    app.setState({
      catalogError: "Could not load http://127.0.0.1:1/cdn/x/data/en_US/championFull.json (503).",
      catalogErrorSentence: "The skin catalog could not be downloaded: its server answered with error 503.",
    });
    renderShell(app);
    const banner = screen.getByRole("alert");
    expect(banner.textContent).not.toContain("http://");
    expect(within(banner).getByText(/its server answered with error 503/).title).toContain(
      "championFull.json",
    );
    expect(
      banner.compareDocumentPosition(screen.getByRole("heading", { level: 1 })) &
        Node.DOCUMENT_POSITION_FOLLOWING,
    ).toBeTruthy();
    fireEvent.click(within(banner).getByRole("button", { name: "Retry" }));
    expect(app.getState().catalogRetries).toBe(1);
  });

  it("says quietly when English champion texts stand in for the language", () => {
    const app = storeFromStorage();
    app.setState({
      catalogNote: "Champion names and texts are not available in Deutsch yet; they are shown in English.",
    });
    renderShell(app);
    expect(screen.queryByRole("alert")).toBeNull();
    expect(screen.getByText(/shown in English/).closest(".banner--note")).toBeTruthy();
  });
});
