import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { AppStoreProvider, useShellStore } from "../storeContext";
import { collectionOf } from "../testing/fixtures";
import { shellStoreFromStorage } from "../testing/shellStore";
import { AppShell } from "./AppShell";
import { RenderErrorGuard } from "./RenderErrorGuard";
import { ROOT_OPTIONS } from "./rootOptions";
import { ShellPartsProvider, type ShellParts } from "./shellParts";

let broken = false;

/** A view that fails to draw on the Friends tab while `broken` is set. */
function FragileFriendsView() {
  const tab = useShellStore((state) => state.activeTab);
  if (broken && tab === "access") throw new Error("friends list exploded");
  return null;
}

/** A page whose Friends tab is the fragile view. */
const PARTS: ShellParts = {
  headerItems: [],
  banners: [],
  settingsItems: [],
  tabs: { access: { view: FragileFriendsView, heading: "shown" } },
};

beforeEach(() => {
  localStorage.clear();
  broken = false;
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

it("replaces the page by the error panel and 'Try again' brings the same state back", () => {
  const errors = vi.spyOn(console, "error").mockImplementation(() => {});
  const warnings = vi.spyOn(console, "warn").mockImplementation(() => {});
  const app = shellStoreFromStorage();
  app.setState({ localCollection: collectionOf("abc"), accountIdentity: "abc" });
  render(
    <RenderErrorGuard>
      <AppStoreProvider store={app}>
        <ShellPartsProvider parts={PARTS}>
          <AppShell />
        </ShellPartsProvider>
      </AppStoreProvider>
    </RenderErrorGuard>,
    { onCaughtError: ROOT_OPTIONS.onCaughtError },
  );

  broken = true;
  fireEvent.click(screen.getByRole("button", { name: "Friends" }));

  expect(screen.queryByRole("navigation")).toBeNull();
  expect(screen.getByText("Render error")).toBeTruthy();
  expect(screen.getByRole("heading", { name: "Dravolin hit a UI error" })).toBeTruthy();
  expect(screen.getByText("friends list exploded")).toBeTruthy();
  // One console entry, the interface's own: React's report of the caught failure is left out.
  expect(errors).toHaveBeenCalledTimes(1);
  expect(warnings).not.toHaveBeenCalled();
  const [logged] = errors.mock.calls;
  expect(logged?.[0]).toBe("Dravolin render error");
  expect(logged?.[1]).toEqual(new Error("friends list exploded"));
  expect(typeof logged?.[2]).toBe("string");

  broken = false;
  fireEvent.click(screen.getByRole("button", { name: "Try again" }));

  expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Friends");
  expect(app.getState()).toMatchObject({ activeTab: "access", accountIdentity: "abc" });
});

it("shows the panel again when the view still fails", () => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  const app = shellStoreFromStorage();
  app.getState().selectTab("access");
  broken = true;
  render(
    <RenderErrorGuard>
      <AppStoreProvider store={app}>
        <FragileFriendsView />
      </AppStoreProvider>
    </RenderErrorGuard>,
  );
  fireEvent.click(screen.getByRole("button", { name: "Try again" }));
  expect(screen.getByRole("heading", { name: "Dravolin hit a UI error" })).toBeTruthy();
});
