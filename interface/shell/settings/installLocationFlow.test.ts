import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { InstallLocationStatus } from "../hostRecords";
import type { ShellStore } from "../shellState";
import { shellStoreFromStorage } from "../testing/shellStore";
import type { InstallSearch } from "./installLocationOutcome";

const COMMANDS: Record<InstallSearch, string> = {
  scan: "scan_league_install_location",
  choose: "choose_league_install_location",
};

const DIR = "C:\\Riot Games\\League of Legends";
const earlier: InstallLocationStatus = {
  found: true,
  install_dir: "D:\\Games\\League of Legends",
  source: "saved",
  message: "League of Legends install location identified.",
};
const record = (fields: Partial<InstallLocationStatus>): InstallLocationStatus => ({
  found: true,
  install_dir: DIR,
  source: "scan",
  message: "League of Legends install location identified and saved.",
  ...fields,
});

let app: ShellStore;
let hostAnswer: (command: string) => Promise<unknown>;
let bridge: ReturnType<typeof vi.fn>;

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers();
  bridge = vi.fn((command: string) => hostAnswer(command));
  window.__DRAVOLIN__ = { invoke: bridge };
  app = shellStoreFromStorage();
  app.setState({ installStatus: earlier });
});

afterEach(() => {
  delete window.__DRAVOLIN__;
  vi.useRealTimers();
});

function run(search: InstallSearch): Promise<void> {
  const state = app.getState();
  return search === "scan" ? state.scanInstallLocation() : state.chooseInstallLocation();
}

describe("finding the League install from the Settings tab", () => {
  const missing = record({
    found: false,
    install_dir: null,
    source: "missing",
    message: "No League install was found in the common locations Dravolin checks.",
  });
  const notLeague = record({
    found: false,
    install_dir: "C:\\Photos",
    source: "manual",
    message: "That folder does not look like a League of Legends install.",
  });
  const chosen = record({ source: "manual" });
  const saveFailed = record({ message: "Could not write settings.json: Permission denied (os error 13)" });
  const cancelled = record({
    found: false,
    install_dir: null,
    source: "cancelled",
    message: "No folder was selected.",
  });

  it.each<
    [
      string,
      InstallSearch,
      () => Promise<unknown>,
      InstallLocationStatus,
      string,
      { kind: string; message: string } | null,
    ]
  >([
    [
      "scan finds it",
      "scan",
      async () => record({}),
      record({}),
      record({}).message,
      { kind: "success", message: "League location saved" },
    ],
    [
      "scan finds it but cannot save",
      "scan",
      async () => saveFailed,
      saveFailed,
      saveFailed.message,
      { kind: "success", message: "League location saved" },
    ],
    [
      "scan finds nothing",
      "scan",
      async () => missing,
      missing,
      missing.message,
      { kind: "error", message: "League not found" },
    ],
    [
      "scan request fails",
      "scan",
      () => Promise.reject("The host stopped."),
      earlier,
      "The host stopped.",
      { kind: "error", message: "Scan failed" },
    ],
    [
      "scan fails without a text",
      "scan",
      () => Promise.reject(""),
      earlier,
      "League location scan failed",
      { kind: "error", message: "Scan failed" },
    ],
    [
      "a League folder is chosen",
      "choose",
      async () => chosen,
      chosen,
      chosen.message,
      { kind: "success", message: "League location saved" },
    ],
    [
      "another folder is chosen",
      "choose",
      async () => notLeague,
      notLeague,
      notLeague.message,
      { kind: "error", message: "League folder not valid" },
    ],
    ["the dialog is cancelled", "choose", async () => cancelled, earlier, "No folder was selected.", null],
    [
      "choice request fails",
      "choose",
      () => Promise.reject("No display."),
      earlier,
      "No display.",
      { kind: "error", message: "Folder pick failed" },
    ],
    [
      "choice fails without a text",
      "choose",
      () => Promise.reject(""),
      earlier,
      "League folder selection failed",
      { kind: "error", message: "Folder pick failed" },
    ],
  ])("%s", async (_name, search, answer, installStatus, statusMessage, toast) => {
    hostAnswer = answer;
    await run(search);
    expect(bridge).toHaveBeenCalledWith(COMMANDS[search], {});
    expect(app.getState()).toMatchObject({ installStatus, statusMessage, toast, installSearching: false });
  });

  it.each<[InstallSearch, string]>([
    ["scan", "Scanning common League of Legends install locations"],
    ["choose", "Waiting for League of Legends install folder selection"],
  ])("%s: marks the search as running and ignores a second request meanwhile", async (search, message) => {
    let answer!: (status: InstallLocationStatus) => void;
    hostAnswer = () => new Promise((resolve) => (answer = resolve));
    const first = run(search);
    expect(app.getState()).toMatchObject({ installSearching: true, statusMessage: message });

    // Neither a second scan nor a dialog over the open one.
    await app.getState().scanInstallLocation();
    await app.getState().chooseInstallLocation();
    expect(bridge).toHaveBeenCalledTimes(1);

    answer(record({ source: search === "scan" ? "scan" : "manual" }));
    await first;
    expect(app.getState().installSearching).toBe(false);
  });
});
