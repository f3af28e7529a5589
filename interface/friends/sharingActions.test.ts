import { beforeEach, describe, expect, it, vi } from "vitest";
import { succeeded } from "../cloud/model/cloudFailure";
import { deferred, FakeGateway, failure } from "../cloud/testing/fakeGateway";
import type { AppStore } from "../app/appState";
import { readyStore } from "./testing";

const OWN = "a".repeat(64);
const key = (letter: string) => letter.repeat(64);

let gateway: FakeGateway;
let app: AppStore;

/** The cloud's dashboard, kept here so that a test can change what the next refresh sees. */
let cloud: Record<string, unknown>;

beforeEach(async () => {
  localStorage.clear();
  gateway = new FakeGateway();
  cloud = {
    accountKey: OWN,
    shareId: "DQ-AAAA-AAAA-AAAA",
    isCloudRegistered: true,
    leagueFriends: [
      { accountKey: key("b"), displayName: "Braum" },
      { accountKey: key("c"), displayName: "Caitlyn" },
      { accountKey: key("d"), displayName: "Darius" },
    ],
    incomingRequests: [
      {
        id: "req-e",
        requesterUid: "uid-e",
        requesterRiotAccountId: key("e"),
        requesterDisplayName: "Ezreal",
        targetDisplayName: "Ahri Main#EUW",
        createdAt: "2026-05-01T10:00:00.000Z",
      },
    ],
    friends: [{ id: key("f"), ownerRiotAccountId: key("f"), ownerDisplayName: "Fiora" }],
  };
  gateway.answers.loadSharingDashboard = () => succeeded(cloud);
  gateway.answers.loadVisibleCollections = () => succeeded({ collections: [] });
  app = readyStore(gateway);
  await app.getState().loadSharingDashboard();
  gateway.calls.length = 0;
});

const names = () => gateway.calls.map((call) => call.name);

describe("a sharing action", () => {
  it("accepting shows the requester as a waiting friend at once; a failure puts the request back", async () => {
    const held = deferred<ReturnType<typeof failure>>();
    gateway.answers.acceptShareRequest = () => held.promise;
    const request = app.getState().sharingDashboard!.incomingRequests[0]!;
    const accepting = app.getState().acceptRequest(request);

    const during = app.getState().sharingDashboard!;
    expect(during.incomingRequests).toEqual([]);
    expect(during.friends.map((friend) => [friend.id, friend.ownerDisplayName])).toEqual([
      [`optimistic:${key("e")}`, "Ezreal"],
      [key("f"), "Fiora"],
    ]);
    expect(app.getState().sharingBusy).toBe(true);

    held.resolve(failure("functions/failed-precondition", "That request is no longer pending."));
    await accepting;
    expect(app.getState().sharingDashboard!.incomingRequests.map((entry) => entry.id)).toEqual(["req-e"]);
    expect(app.getState().sharingDashboard!.friends.map((friend) => friend.id)).toEqual([key("f")]);
    expect(app.getState()).toMatchObject({
      sharingBusy: false,
      statusMessage: "That request is no longer pending.",
      toast: { kind: "error", message: "Sharing failed" },
    });
    expect(names()).toEqual(["acceptShareRequest"]);
  });

  it("on success reports its message and refreshes the dashboard and the friends' collections", async () => {
    gateway.answers.declineShareRequest = () => {
      cloud = { ...cloud, incomingRequests: [] };
      return succeeded({});
    };
    await app.getState().declineRequest(app.getState().sharingDashboard!.incomingRequests[0]!);
    expect(gateway.calls[0]).toEqual({ name: "declineShareRequest", data: { requestId: "req-e" } });
    expect(names().slice(1)).toEqual(["loadSharingDashboard", "loadVisibleCollections"]);
    expect(app.getState()).toMatchObject({
      statusMessage: "Friend request declined",
      toast: { kind: "success", message: "Friend request declined" },
      sharingDashboard: { incomingRequests: [] },
    });
  });

  it("ignores a second action while one runs", async () => {
    const held = deferred<ReturnType<typeof succeeded>>();
    gateway.answers.removeFriend = () => held.promise;
    const friend = app.getState().sharingDashboard!.friends[0]!;
    const first = app.getState().removeFriend(friend);
    await app.getState().removeFriend(friend);
    await app
      .getState()
      .unblockAccount({ id: "x", blockedRiotAccountId: key("x"), blockedDisplayName: "X", createdAt: null });
    held.resolve(succeeded({}));
    await first;
    expect(
      names().filter((name) => name !== "loadSharingDashboard" && name !== "loadVisibleCollections"),
    ).toEqual(["removeFriend"]);
    expect(gateway.calls[0]?.data).toEqual({ currentRiotAccountId: OWN, friendRiotAccountId: key("f") });
  });

  it("sending to a League friend adds the outgoing request at once, named and sorted", async () => {
    const held = deferred<ReturnType<typeof succeeded>>();
    gateway.answers.createShareRequest = () => held.promise;
    const caitlyn = app.getState().sharingDashboard!.leagueFriends[1]!;
    const sending = app.getState().sendToLeagueFriend(caitlyn);
    expect(app.getState().sharingDashboard!.leagueFriends.map((entry) => entry.displayName)).toEqual([
      "Braum",
      "Darius",
    ]);
    expect(app.getState().sharingDashboard!.outgoingRequests).toEqual([
      expect.objectContaining({
        id: `${OWN}_${key("c")}`,
        requesterUid: "uid-a",
        requesterDisplayName: "Ahri Main#EUW",
        targetOwnerUid: "",
        targetDisplayName: "Caitlyn",
        status: "pending",
        respondedAt: null,
      }),
    ]);
    held.resolve(succeeded({}));
    await sending;
    expect(gateway.calls[0]?.data).toEqual({ requesterRiotAccountId: OWN, targetRiotAccountId: key("c") });
    expect(app.getState().statusMessage).toBe("Friend request sent to Caitlyn");
  });
});

describe("bulk actions", () => {
  it("a bulk send of three where one fails restores all three candidates and their ticks", async () => {
    gateway.answers.createShareRequest = (data) =>
      data.targetRiotAccountId === key("c")
        ? failure("functions/resource-exhausted", "Too many requests.")
        : succeeded({});
    app.getState().toggleAllLeagueFriends();
    expect(app.getState().selectedLeagueFriends).toHaveLength(3);
    let duringCalls: unknown;
    const held = deferred<void>();
    const original = gateway.answers.createShareRequest;
    gateway.answers.createShareRequest = async (data) => {
      duringCalls ??= {
        candidates: app.getState().sharingDashboard!.leagueFriends.length,
        outgoing: app.getState().sharingDashboard!.outgoingRequests.length,
        ticks: app.getState().selectedLeagueFriends.length,
      };
      await held.promise;
      return original(data);
    };
    // The refresh that follows never answers, so what the test sees is the rollback itself.
    gateway.answers.loadSharingDashboard = () => new Promise(() => {});
    const sending = app.getState().sendToSelectedLeagueFriends();
    held.resolve();
    await vi.waitFor(() => expect(app.getState().statusMessage).toBe("Too many requests."));
    expect(duringCalls).toEqual({ candidates: 0, outgoing: 3, ticks: 0 });
    expect(app.getState().sharingDashboard!.leagueFriends.map((entry) => entry.displayName)).toEqual([
      "Braum",
      "Caitlyn",
      "Darius",
    ]);
    expect(app.getState().sharingDashboard!.outgoingRequests).toEqual([]);
    expect(app.getState().selectedLeagueFriends).toEqual([key("b"), key("c"), key("d")]);
    expect(app.getState().toast).toEqual({ kind: "error", message: "Sharing failed" });
    expect(names().filter((name) => name === "createShareRequest")).toHaveLength(3);
    void sending;
  });

  it.each([
    { count: 1, text: "Accepted 1 friend request" },
    { count: 2, text: "Accepted 2 friend requests" },
  ])("accepting $count selected requests says '$text'", async ({ count, text }) => {
    cloud = {
      ...cloud,
      incomingRequests: [
        { id: "r1", requesterRiotAccountId: key("1"), requesterDisplayName: "One" },
        { id: "r2", requesterRiotAccountId: key("2"), requesterDisplayName: "Two" },
      ],
    };
    await app.getState().refreshFriends();
    gateway.answers.acceptShareRequest = () => succeeded({});
    app.getState().toggleIncomingRequest("r1");
    if (count === 2) app.getState().toggleIncomingRequest("r2");
    await app.getState().acceptSelectedRequests();
    expect(app.getState()).toMatchObject({ statusMessage: text, toast: { kind: "success", message: text } });
  });

  it.each([
    {
      action: "sendToSelectedLeagueFriends",
      text: "Select at least one League friend before sending requests.",
    },
    { action: "acceptSelectedRequests", text: "Select at least one incoming request before accepting." },
  ] as const)("$action with nothing selected asks for a selection", async ({ action, text }) => {
    await app.getState()[action]();
    expect(app.getState().statusMessage).toBe(text);
    expect(gateway.calls).toEqual([]);
  });
});

describe("sending by Friend Code", () => {
  it("refuses the own code before any call, and clears the field after a sent request", async () => {
    app.getState().setFriendCodeText("dq-aaaa-aaaa-aaaa");
    expect(app.getState().friendCodeText).toBe("DQ-AAAA-AAAA-AAAA");
    await app.getState().sendFriendCode();
    expect(gateway.calls).toEqual([]);
    expect(app.getState().toast).toEqual({ kind: "error", message: "Friend request not sent" });

    gateway.answers.createShareRequest = () => succeeded({});
    app.getState().setFriendCodeText(" dq-1234-5678-9abc");
    await app.getState().sendFriendCode();
    expect(gateway.calls[0]).toEqual({
      name: "createShareRequest",
      data: { requesterRiotAccountId: OWN, targetShareId: "DQ-1234-5678-9ABC" },
    });
    expect(app.getState()).toMatchObject({ friendCodeText: "", statusMessage: "Friend request sent" });
  });

  it("keeps the typed code when the cloud refuses it", async () => {
    gateway.answers.createShareRequest = () => failure("functions/not-found", "");
    app.getState().setFriendCodeText("DQ-0000-0000-0000");
    await app.getState().sendFriendCode();
    expect(app.getState()).toMatchObject({
      friendCodeText: "DQ-0000-0000-0000",
      statusMessage: "Dravolin's cloud does not offer this request. Dravolin may need an update.",
    });
  });
});

describe("blocking", () => {
  it("from a request sends its id; from a friend row it does not", async () => {
    gateway.answers.blockAccount = () => succeeded({});
    const dashboard = app.getState().sharingDashboard!;
    app.getState().askToBlock(dashboard.incomingRequests[0]!);
    expect(app.getState().blockTarget).toEqual({
      displayName: "Ezreal",
      blockerKey: OWN,
      blockedKey: key("e"),
      requestId: "req-e",
    });
    await app.getState().confirmBlock();
    app.getState().askToBlock(dashboard.friends[0]!);
    await app.getState().confirmBlock();
    expect(gateway.calls.filter((call) => call.name === "blockAccount").map((call) => call.data)).toEqual([
      { blockerRiotAccountId: OWN, blockedRiotAccountId: key("e"), requestId: "req-e" },
      { blockerRiotAccountId: OWN, blockedRiotAccountId: key("f") },
    ]);
    expect(app.getState()).toMatchObject({ blockTarget: null, statusMessage: "Riot account blocked" });
  });

  it("closes the confirmation once the cloud has answered, before the refresh is back", async () => {
    gateway.answers.blockAccount = () => succeeded({});
    const refresh = deferred<ReturnType<typeof succeeded>>();
    app.getState().askToBlock(app.getState().sharingDashboard!.friends[0]!);
    gateway.answers.loadSharingDashboard = () => refresh.promise;
    const blocking = app.getState().confirmBlock();
    await vi.waitFor(() => expect(names()).toContain("loadSharingDashboard"));
    expect(app.getState()).toMatchObject({ blockTarget: null, sharingBusy: true });
    refresh.resolve(succeeded(cloud));
    await blocking;
    expect(app.getState()).toMatchObject({ blockTarget: null, sharingBusy: false });
  });

  it("a refused block closes the confirmation and says why", async () => {
    gateway.answers.blockAccount = () =>
      failure(
        "functions/resource-exhausted",
        "Too many blocks from this Riot account today. Try again tomorrow.",
      );
    app.getState().askToBlock(app.getState().sharingDashboard!.friends[0]!);
    await app.getState().confirmBlock();
    expect(app.getState()).toMatchObject({
      blockTarget: null,
      statusMessage: "Too many blocks from this Riot account today. Try again tomorrow.",
      toast: { kind: "error", message: "Sharing failed" },
    });
    expect(app.getState().sharingDashboard!.friends.map((friend) => friend.id)).toEqual([key("f")]);
  });
});
