import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { succeeded } from "../../cloud/model/cloudFailure";
import { deferred, FakeGateway, failure } from "../../cloud/testing/fakeGateway";
import { AppStoreProvider } from "../../shell/storeContext";
import { runningStatus, summonerOf } from "../../shell/testing/fixtures";
import type { AppStore } from "../../app/appState";
import { readyStore } from "../testing";
import { FriendsView } from "./FriendsView";

let gateway: FakeGateway;

beforeEach(() => {
  localStorage.clear();
  gateway = new FakeGateway();
  gateway.answers.loadVisibleCollections = () => succeeded({ collections: [] });
  // The test page has no modal dialogs; opening one only needs to mark it open.
  HTMLDialogElement.prototype.showModal ??= function (this: HTMLDialogElement) {
    this.open = true;
  };
  HTMLDialogElement.prototype.close ??= function (this: HTMLDialogElement) {
    this.open = false;
  };
});
afterEach(cleanup);

async function renderFriends(dashboard: Record<string, unknown> | null): Promise<AppStore> {
  const app = readyStore(gateway);
  if (dashboard) {
    gateway.answers.loadSharingDashboard = () => succeeded(dashboard);
    await app.getState().loadSharingDashboard();
  }
  render(
    <AppStoreProvider store={app}>
      <FriendsView />
    </AppStoreProvider>,
  );
  return app;
}

const registered = {
  accountKey: "a".repeat(64),
  shareId: "DQ-AAAA-AAAA-AAAA",
  isCloudRegistered: true,
  incomingRequests: [
    {
      id: "req-e",
      requesterRiotAccountId: "e".repeat(64),
      requesterDisplayName: "Ezreal",
      targetDisplayName: "Ahri Main#EUW",
    },
  ],
  friends: [
    { id: "f".repeat(64), ownerDisplayName: "Fiora", grantedAt: "2026-05-01T10:05:00.000Z" },
    { id: "g".repeat(64), ownerDisplayName: "Garen" },
  ],
};

describe("the Friends tab", () => {
  it.each([
    {
      name: "no League client",
      patch: { clientStatus: null },
      line: "To interact with your friends and friend requests, ensure your Riot Client is running and you are signed in, then load your collection.",
    },
    {
      name: "another account's collection",
      patch: { clientStatus: runningStatus(summonerOf("other", { display_name: "Teemo#NA1" })) },
      line: "Load Teemo#NA1's collection before managing friends and friend requests.",
    },
    {
      name: "no collection, nameless client",
      patch: {
        localCollection: null,
        clientStatus: runningStatus(summonerOf("other", { display_name: "" })),
      },
      line: "Load this Riot account's collection before managing friends and friend requests.",
    },
    {
      name: "no cloud user",
      patch: { cloudUser: null },
      line: "Friend access is getting ready. Try again in a moment.",
    },
  ])("shows one line with $name", async ({ patch, line }) => {
    const app = await renderFriends(null);
    act(() => app.setState(patch));
    expect(screen.getByText(line).tagName).toBe("STRONG");
    expect(screen.queryByRole("button")).toBeNull();
  });

  it("without a registered account the code reads 'Load Collection first' and adding is locked", async () => {
    await renderFriends({ isCloudRegistered: false });
    expect(document.querySelector(".friends-status")?.textContent).toBe(
      "Load Collection to finish setting up this Riot account in Dravolin",
    );
    expect(screen.getByText("Load Collection first")).toBeTruthy();
    expect((screen.getByRole("button", { name: "Copy" }) as HTMLButtonElement).disabled).toBe(true);
    expect((screen.getByRole("textbox", { name: "Friend Code" }) as HTMLInputElement).disabled).toBe(true);
    expect(screen.getByText("No League friends found on Dravolin")).toBeTruthy();
    expect(screen.getByText("No Dravolin friends yet")).toBeTruthy();
    expect(screen.getByText("No blocked accounts")).toBeTruthy();
  });

  it("turns a typed code to upper case; Send waits for text", async () => {
    await renderFriends(registered);
    const field = screen.getByRole("textbox", { name: "Friend Code" }) as HTMLInputElement;
    const panel = field.closest("section")!;
    const send = within(panel).getByRole("button", { name: "Send" }) as HTMLButtonElement;
    expect(field.placeholder).toBe("DQ-XXXX-XXXX-XXXX");
    expect(send.disabled).toBe(true);
    fireEvent.change(field, { target: { value: "dq-ab12-cd34-ef56" } });
    expect(field.value).toBe("DQ-AB12-CD34-EF56");
    expect(send.disabled).toBe(false);
  });

  it("after a failed dashboard load shows that failure with a Retry, not Load Collection first", async () => {
    gateway.answers.loadSharingDashboard = () => failure("functions/unavailable", "unavailable [503]");
    const app = await renderFriends(null);
    await act(async () => {
      await app.getState().loadSharingDashboard();
    });
    const banner = screen.getByRole("alert");
    expect(banner.textContent).toContain("Dravolin's cloud cannot be reached.");
    expect(screen.queryByText("Load Collection first")).toBeNull();

    gateway.answers.loadSharingDashboard = () => succeeded(registered);
    await act(async () => {
      fireEvent.click(within(banner).getByRole("button", { name: "Retry" }));
    });
    // The reload takes a few turns (the account key is a digest); its end shows the code.
    await waitFor(() => expect(screen.getByText("DQ-AAAA-AAAA-AAAA")).toBeTruthy());
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("keeps the caret where the player types in the middle of a code", async () => {
    await renderFriends(registered);
    const field = screen.getByRole("textbox", { name: "Friend Code" }) as HTMLInputElement;
    fireEvent.change(field, { target: { value: "DQ-AAAA-BBBB-CCCC" } });
    // "x" typed right after "DQ-", then "y" after it, as the browser reports each change.
    field.setSelectionRange(4, 4);
    fireEvent.change(field, { target: { value: "DQ-xAAAA-BBBB-CCCC", selectionStart: 4 } });
    expect([field.value, field.selectionStart]).toEqual(["DQ-XAAA-ABBB-BCCC-C", 4]);
    fireEvent.change(field, { target: { value: "DQ-XyAAA-ABBB-BCCC-C", selectionStart: 5 } });
    expect([field.value, field.selectionStart]).toEqual(["DQ-XYAA-AABB-BBCC-CC", 5]);
  });

  it("draws an accepted request as a waiting friend until the cloud confirms", async () => {
    await renderFriends(registered);
    const held = deferred<ReturnType<typeof succeeded>>();
    gateway.answers.acceptShareRequest = () => held.promise;
    fireEvent.click(
      within(screen.getByText("Ezreal").closest("li")!).getByRole("button", { name: "Accept" }),
    );
    expect(document.querySelector(".friends-status")?.textContent).toBe("Updating friends");
    const row = screen.getByText("Ezreal").closest("li")!;
    expect(row.className).toContain("friend-row--waiting");
    expect(screen.getByText("No pending requests")).toBeTruthy();
    expect((screen.getByRole("button", { name: "Refresh Friends" }) as HTMLButtonElement).disabled).toBe(
      true,
    );
    await act(async () => {
      held.resolve(succeeded({}));
      await Promise.resolve();
    });
  });

  it("writes friendship times, searches by name and says when nothing matches", async () => {
    await renderFriends(registered);
    expect(screen.getByText(/^Friends since May 1/)).toBeTruthy();
    expect(screen.getByText("Dravolin friend")).toBeTruthy();
    fireEvent.change(screen.getByRole("searchbox", { name: "Search friends" }), { target: { value: "ORA" } });
    expect(screen.queryByText("Garen")).toBeNull();
    expect(screen.getByText("Fiora")).toBeTruthy();
    fireEvent.change(screen.getByRole("searchbox", { name: "Search friends" }), { target: { value: "zz" } });
    expect(screen.getByText("No friends found")).toBeTruthy();
    expect(screen.getByText("Try a different name.")).toBeTruthy();
  });

  it("asks before blocking, and Cancel closes the question without a call", async () => {
    await renderFriends(registered);
    fireEvent.click(within(screen.getByText("Garen").closest("li")!).getByRole("button", { name: "Block" }));
    const dialog = screen.getByRole("dialog", { name: "Block Garen?" });
    expect(within(dialog).getByText("Block Riot account")).toBeTruthy();
    fireEvent.click(within(dialog).getByRole("button", { name: "Cancel" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(gateway.calls.map((call) => call.name)).not.toContain("blockAccount");
  });
});
