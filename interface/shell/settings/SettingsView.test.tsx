import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { InstallLocationStatus, LcuStatus } from "../hostRecords";
import type { PreferenceName } from "../persistence/preferences";
import type { ShellStore } from "../shellState";
import { AppStoreProvider } from "../storeContext";
import { collectionOf, runningStatus, stored, summonerOf } from "../testing/fixtures";
import { shellStoreFromStorage } from "../testing/shellStore";
import { ShellPartsProvider } from "../view/shellParts";
import { CheckRow } from "./CheckRow";
import { SettingsView } from "./SettingsView";

const A = "aaaaaaaa-0000-0000-0000-000000000001";
const B = "bbbbbbbb-0000-0000-0000-000000000002";

function renderSettings(app: ShellStore = shellStoreFromStorage()) {
  render(
    <AppStoreProvider store={app}>
      <SettingsView />
    </AppStoreProvider>,
  );
  return app;
}

const checkbox = (name: string) => screen.getByRole("checkbox", { name }) as HTMLInputElement;

beforeEach(() => localStorage.clear());
afterEach(() => {
  cleanup();
  delete window.__DRAVOLIN__;
});

describe("preference rows", () => {
  it("lists the rows in order", () => {
    const app = shellStoreFromStorage();
    app.setState({ clientStatus: runningStatus(summonerOf(A)), localCollection: collectionOf(A) });
    // A feature's own setting goes after the language.
    const FeatureSetting = () => <CheckRow label="Feature Setting" checked={false} onChange={() => {}} />;
    const { container } = render(
      <AppStoreProvider store={app}>
        <ShellPartsProvider
          parts={{ headerItems: [], banners: [], settingsItems: [FeatureSetting], tabs: {} }}
        >
          <SettingsView />
        </ShellPartsProvider>
      </AppStoreProvider>,
    );
    const labels = [...container.querySelectorAll(".settings-row .settings-label")].map((l) => l.textContent);
    expect(labels).toEqual([
      "Theme",
      "Language",
      "Feature Setting",
      "Dravolin Rating",
      "Show Mastery",
      "Hide Legacy from Random",
      "Auto sync on launch",
    ]);
  });

  it.each<[string, PreferenceName, string, boolean]>([
    ["Dravolin Rating", "dravolinRatingEnabled", "dravolin:dravolin-rating-enabled:v1", true],
    ["Show Mastery", "showMastery", "dravolin:show-mastery:v1", true],
    ["Hide Legacy from Random", "hideLegacyFromRandom", "dravolin:hide-legacy-from-random:v1", true],
    ["Auto sync on launch", "autoSyncOnClientDiscovery", "dravolin:auto-sync-on-client-discovery:v1", false],
  ])("%s: default, takes effect and is stored under its key", (name, preference, key, byDefault) => {
    const app = shellStoreFromStorage();
    app.setState({ clientStatus: runningStatus(summonerOf(A)), localCollection: collectionOf(A) });
    renderSettings(app);
    expect(checkbox(name).checked).toBe(byDefault);
    fireEvent.click(checkbox(name));
    expect(app.getState().preferences[preference]).toBe(!byDefault);
    expect(stored(key)).toBe(!byDefault);
    expect(checkbox(name).checked).toBe(!byDefault);
  });

  it("the theme menu lists the eleven themes and stores the choice", () => {
    const app = renderSettings();
    const menu = screen.getByRole("combobox", { name: "Theme" }) as HTMLSelectElement;
    expect([...menu.options].map((option) => [option.value, option.textContent])).toEqual([
      ["default", "Default Theme"],
      ["amethyst", "Amethyst"],
      ["citrine", "Citrine"],
      ["golden", "Golden"],
      ["obsidian", "Obsidian"],
      ["opal", "Opal"],
      ["pearl", "Pearl"],
      ["rose-quartz", "Rose Quartz"],
      ["sandstone", "Sandstone"],
      ["sapphire", "Sapphire"],
      ["turquoise", "Turquoise"],
    ]);
    expect(menu.value).toBe("default");
    fireEvent.change(menu, { target: { value: "rose-quartz" } });
    expect(app.getState().preferences.accentTheme).toBe("rose-quartz");
    expect(stored("dravolin:accent-theme:v1")).toBe("rose-quartz");
  });

  it("the language menu switches the labels at once; its accessible names stay English", () => {
    renderSettings();
    const menu = screen.getByRole("combobox", { name: "Language" }) as HTMLSelectElement;
    expect(menu.options).toHaveLength(10);
    fireEvent.change(menu, { target: { value: "ja_JP" } });
    expect(stored("dravolin:app-language:v1")).toBe("ja_JP");
    expect(screen.getByText("テーマ")).toBeTruthy();
    expect(screen.getByRole("combobox", { name: "Theme" })).toBeTruthy();
    // Keys the translations leave out read in English.
    expect(checkbox("Show Mastery")).toBeTruthy();
  });

  const offline: LcuStatus = {
    is_running: false,
    port: null,
    install_dir: null,
    summoner: null,
    message: "",
    summoner_unknown: false,
  };
  it.each<[string, LcuStatus | null, string | null, boolean]>([
    ["no collection", runningStatus(summonerOf(A)), null, false],
    ["this account's collection", runningStatus(summonerOf(A)), A, true],
    ["another account's collection", runningStatus(summonerOf(B)), A, false],
    ["a collection while the client is closed", offline, A, false],
    ["a collection before the first client status", null, A, false],
  ])("Auto sync on launch with %s", (_name, client, collection, shown) => {
    const app = shellStoreFromStorage();
    app.setState({ clientStatus: client, localCollection: collection ? collectionOf(collection) : null });
    renderSettings(app);
    expect(screen.queryByRole("checkbox", { name: "Auto sync on launch" }) !== null).toBe(shown);
  });
});

describe("League install block", () => {
  const block = () => screen.getByRole("region", { name: /League of Legends/ });

  it.each<[string, InstallLocationStatus | null, string, string, string]>([
    [
      "before any status",
      null,
      "Checking League of Legends Install Location",
      "Missing",
      "Dravolin is checking saved and common install locations.",
    ],
    [
      "found",
      { found: true, install_dir: "C:\\Riot Games\\League of Legends", source: "saved", message: "x" },
      "League of Legends Install Location Identified",
      "Found",
      "C:\\Riot Games\\League of Legends",
    ],
    [
      "missing",
      { found: false, install_dir: null, source: "missing", message: "League of Legends cannot be found." },
      "League of Legends Cannot be Found",
      "Missing",
      "League of Legends cannot be found.",
    ],
  ])("%s", (_name, status, title, pill, line) => {
    const app = shellStoreFromStorage();
    app.setState({ installStatus: status });
    renderSettings(app);
    expect(within(block()).getByRole("heading").textContent).toBe(title);
    expect(within(block()).getByText(pill)).toBeTruthy();
    expect(within(block()).getByText(line)).toBeTruthy();
  });

  it("both buttons wait while a choice runs, and the scan button reads Scanning...", async () => {
    let answer!: (status: InstallLocationStatus) => void;
    window.__DRAVOLIN__ = { invoke: vi.fn(() => new Promise((resolve) => (answer = resolve))) };
    renderSettings();
    fireEvent.click(
      screen.getByRole("button", { name: "Manually Identify League of Legends Install Location" }),
    );
    const scan = screen.getByRole("button", { name: "Scanning..." });
    const manual = screen.getByRole("button", {
      name: "Manually Identify League of Legends Install Location",
    });
    expect([(scan as HTMLButtonElement).disabled, (manual as HTMLButtonElement).disabled]).toEqual([
      true,
      true,
    ]);

    await act(async () =>
      answer({ found: false, install_dir: null, source: "cancelled", message: "No folder was selected." }),
    );
    expect((screen.getByRole("button", { name: "Scan for Location" }) as HTMLButtonElement).disabled).toBe(
      false,
    );
    // A cancelled dialog leaves the block as it was.
    expect(within(block()).getByRole("heading").textContent).toBe(
      "Checking League of Legends Install Location",
    );
  });
});
