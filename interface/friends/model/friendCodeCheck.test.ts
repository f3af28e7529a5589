import { describe, expect, it } from "vitest";
import { checkFriendCode } from "./friendCodeCheck";
import { sharingDashboardFrom } from "./sharingDashboard";

const OWN = "a".repeat(64);
const dashboard = sharingDashboardFrom(
  {
    isCloudRegistered: true,
    friends: [{ ownerRiotAccountId: "b".repeat(64), ownerDisplayName: "Jinx#NA1" }],
    outgoingRequests: [{ id: "o", targetRiotAccountId: "c".repeat(64), targetDisplayName: "Vi#NA1" }],
    incomingRequests: [{ id: "i", requesterRiotAccountId: "d".repeat(64), requesterDisplayName: "Cait#NA1" }],
  },
  OWN,
);

describe("sending by Friend Code", () => {
  it.each([
    {
      typed: "DQ-EEEE-EEEE-EEEE",
      dash: null,
      status: "Load your collection before sending friend requests.",
      toast: null,
    },
    {
      typed: "   ",
      dash: dashboard,
      status: "Enter a Friend Code before sending a friend request.",
      toast: null,
    },
    {
      typed: " dq-aaaa-aaaa-aaaa ",
      dash: dashboard,
      status: "You cannot send a friend request to your own active Riot account.",
      toast: "Friend request not sent",
    },
    {
      typed: "dq-bbbb-bbbb-bbbb",
      dash: dashboard,
      status: "You are already Dravolin friends with Jinx#NA1.",
      toast: "Already friends",
    },
    {
      typed: "DQ-CCCC-CCCC-CCCC",
      dash: dashboard,
      status: "There is already a pending friend request for Vi#NA1.",
      toast: "Request already pending",
    },
    {
      typed: "DQ-DDDD-DDDD-DDDD",
      dash: dashboard,
      status: "That Riot account has already sent you a friend request. Accept it from Incoming Requests.",
      toast: "Incoming request exists",
    },
  ])("refuses $typed: $status", ({ typed, dash, status, toast }) => {
    expect(checkFriendCode(typed, dash)).toEqual({ ok: false, status, toast });
  });

  it("sends any other code trimmed and in upper case", () => {
    expect(checkFriendCode("  dq-eeee-eeee-eeee ", dashboard)).toEqual({
      ok: true,
      code: "DQ-EEEE-EEEE-EEEE",
    });
  });
});
