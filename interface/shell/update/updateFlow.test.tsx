import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { ShellStore } from "../shellState";
import { AppStoreProvider } from "../storeContext";
import { shellStoreFromStorage } from "../testing/shellStore";
import { UpdateDialog } from "./UpdateDialog";
import type { UpdateGateway } from "./updateGateway";
import type { UpdateOffer } from "./updateModel";

const offer = (fields: Partial<UpdateOffer> = {}): UpdateOffer => ({
  handle: 7,
  version: "0.5.6",
  currentVersion: "0.5.5",
  date: "2026-05-01T10:00:00Z",
  body: "Faster picker.\nFixed the Data tab.",
  ...fields,
});

/** An updater whose answers the test settles by hand. */
function fakeUpdater() {
  const calls: number[] = [];
  let settleInstall: { resolve(): void; reject(reason: unknown): void } | undefined;
  const gateway: UpdateGateway = {
    check: vi.fn<UpdateGateway["check"]>(),
    downloadAndInstall: (handle) => {
      calls.push(handle);
      return new Promise<void>((resolve, reject) => {
        settleInstall = { resolve, reject };
      });
    },
  };
  return {
    gateway,
    installs: calls,
    failInstall: (message: string) => settleInstall?.reject(message),
  };
}

function renderDialog(updater: UpdateGateway): ShellStore {
  const app = shellStoreFromStorage(updater);
  render(
    <AppStoreProvider store={app}>
      <UpdateDialog />
    </AppStoreProvider>,
  );
  return app;
}

const current = () => true;

beforeEach(() => localStorage.clear());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("the launch's update check", () => {
  it.each<[string, () => Promise<UpdateOffer | null>, string, boolean]>([
    ["no update", () => Promise.resolve(null), "Idle", false],
    ["an update", () => Promise.resolve(offer()), "Dravolin 0.5.6 is ready to install.", true],
    [
      "no network",
      () => Promise.reject("Could not fetch the update feed: Could not resolve host."),
      "Update check failed: Could not fetch the update feed: Could not resolve host.",
      false,
    ],
  ])("%s", async (_name, check, status, dialog) => {
    const updater = fakeUpdater();
    vi.mocked(updater.gateway.check).mockImplementation(check);
    const app = renderDialog(updater.gateway);
    await act(() => app.getState().checkForUpdate(current));
    expect(app.getState().statusMessage).toBe(status);
    expect(screen.queryByRole("dialog") !== null).toBe(dialog);
    expect(app.getState().toast).toBeNull(); // a check never toasts
  });

  it("drops an answer that arrives after the shell has gone", async () => {
    const updater = fakeUpdater();
    vi.mocked(updater.gateway.check).mockResolvedValue(offer());
    const app = renderDialog(updater.gateway);
    await act(() => app.getState().checkForUpdate(() => false));
    expect(app.getState().update.phase).toBe("none");
    expect(app.getState().statusMessage).toBe("Idle");
  });
});

describe("the update dialog", () => {
  async function offered(fields: Partial<UpdateOffer> = {}) {
    const updater = fakeUpdater();
    vi.mocked(updater.gateway.check).mockResolvedValue(offer(fields));
    const app = renderDialog(updater.gateway);
    await act(() => app.getState().checkForUpdate(current));
    return { app, updater };
  }

  it("shows the version and the release notes, or the fixed sentence when they are empty", async () => {
    await offered();
    const dialog = screen.getByRole("dialog", { name: "Dravolin 0.5.6" });
    expect(dialog.textContent).toContain("Update Available");
    expect(dialog.textContent).toContain("Faster picker.\nFixed the Data tab.");
    cleanup();
    await offered({ body: "  " });
    expect(screen.getByRole("dialog").textContent).toContain("A new Dravolin update is ready to install.");
  });

  it("Later closes it for the launch; a click beside it does nothing", async () => {
    const { app } = await offered();
    fireEvent.click(screen.getByRole("dialog").parentElement!);
    expect(screen.getByRole("dialog")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Later" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(app.getState().update.phase).toBe("none");
  });

  it("Update installs the offered handle; a failure keeps the dialog open with both buttons enabled", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    const { app, updater } = await offered();
    fireEvent.click(screen.getByRole("button", { name: "Update" }));
    expect(updater.installs).toEqual([7]);
    expect(app.getState().statusMessage).toBe("Installing Dravolin 0.5.6.");
    const installing = screen.getByRole("button", { name: "Installing..." }) as HTMLButtonElement;
    expect(installing.disabled).toBe(true);
    expect((screen.getByRole("button", { name: "Later" }) as HTMLButtonElement).disabled).toBe(true);
    // A second press while installing starts nothing.
    await act(() => app.getState().installUpdate());
    expect(updater.installs).toEqual([7]);

    await act(async () => updater.failInstall("The update package's signature does not match its content."));
    expect(app.getState().statusMessage).toBe(
      "Update install failed: The update package's signature does not match its content.",
    );
    expect(app.getState().toast).toEqual({ kind: "error", message: "Update failed" });
    const update = screen.getByRole("button", { name: "Update" }) as HTMLButtonElement;
    const later = screen.getByRole("button", { name: "Later" }) as HTMLButtonElement;
    expect([update.disabled, later.disabled]).toEqual([false, false]);

    // The user may try again.
    fireEvent.click(update);
    expect(updater.installs).toEqual([7, 7]);
  });
});
