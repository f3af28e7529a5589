import { describe, expect, it } from "vitest";
import { sharingDashboardFrom } from "./sharingDashboard";

const SENT = "a".repeat(64);
const FRIEND = "b".repeat(64);

describe("the sharing dashboard decoder", () => {
  it("falls back to the sent key and its Friend Code, and to empty lists, for a bare answer", () => {
    for (const answer of [null, "nonsense", {}, { accountKey: null, shareId: null, friends: "x" }]) {
      expect(sharingDashboardFrom(answer, SENT)).toEqual({
        accountKey: SENT,
        shareId: "DQ-AAAA-AAAA-AAAA",
        isCloudRegistered: false,
        incomingRequests: [],
        outgoingRequests: [],
        friends: [],
        blockedAccounts: [],
        leagueFriends: [],
      });
    }
  });

  it.each([
    {
      name: "request with nothing but an id",
      list: "incomingRequests",
      entry: { id: "r1" },
      expected: {
        id: "r1",
        requesterUid: "",
        requesterRiotAccountId: "",
        requesterDisplayName: "Unknown player",
        targetOwnerUid: "",
        targetRiotAccountId: "",
        targetDisplayName: "Unknown player",
        status: "pending",
        createdAt: null,
        respondedAt: null,
      },
    },
    {
      name: "request with an unknown status, an empty name and a database timestamp",
      list: "outgoingRequests",
      entry: {
        id: "r2",
        status: "revoked",
        targetDisplayName: "",
        requesterDisplayName: null,
        createdAt: { _seconds: 1_700_000_000, _nanoseconds: 5_000_000 },
      },
      expected: {
        status: "pending",
        targetDisplayName: "",
        requesterDisplayName: "Unknown player",
        createdAt: "2023-11-14T22:13:20.005Z",
      },
    },
    {
      name: "friendship whose id stands in for the owner's key",
      list: "friends",
      entry: { id: FRIEND },
      expected: {
        id: FRIEND,
        ownerRiotAccountId: FRIEND,
        ownerDisplayName: "Shared collection",
        grantedAt: null,
      },
    },
    {
      name: "friendship whose owner's key stands in for the id",
      list: "friends",
      entry: { ownerRiotAccountId: FRIEND, grantedAt: "2026-05-01T10:00:00.000Z" },
      expected: { id: FRIEND, ownerRiotAccountId: FRIEND, grantedAt: "2026-05-01T10:00:00.000Z" },
    },
    {
      name: "League friend keyed by riotAccountKey, named by riotDisplayName",
      list: "leagueFriends",
      entry: { riotAccountKey: FRIEND, riotDisplayName: "Jinx#NA1" },
      expected: {
        accountKey: FRIEND,
        id: `league:${FRIEND}`,
        displayName: "Jinx#NA1",
        shareId: "DQ-BBBB-BBBB-BBBB",
      },
    },
    {
      name: "League friend keyed only by its id",
      list: "leagueFriends",
      entry: { id: FRIEND },
      expected: { accountKey: FRIEND, id: FRIEND, displayName: "League friend" },
    },
    {
      name: "blocked account keyed only by its id",
      list: "blockedAccounts",
      entry: { id: FRIEND },
      expected: {
        blockedRiotAccountId: FRIEND,
        id: FRIEND,
        blockedDisplayName: "Blocked account",
        createdAt: null,
      },
    },
    {
      name: "blocked account with its key",
      list: "blockedAccounts",
      entry: { blockedRiotAccountId: FRIEND, createdAt: 42 },
      expected: { id: `blocked:${FRIEND}`, createdAt: "1970-01-01T00:00:00.042Z" },
    },
  ] as const)("reads a $name", ({ list, entry, expected }) => {
    const dashboard = sharingDashboardFrom({ [list]: [entry] }, SENT);
    expect(dashboard[list]).toEqual([expect.objectContaining(expected)]);
  });

  it("drops entries that are not objects and League friends without an account key", () => {
    const dashboard = sharingDashboardFrom(
      {
        friends: [null, 7, "x", [], { id: "f" }],
        leagueFriends: [
          { displayName: "No key" },
          { accountKey: "", displayName: "Empty key" },
          { accountKey: FRIEND },
        ],
      },
      SENT,
    );
    expect(dashboard.friends.map((friend) => friend.id)).toEqual(["f"]);
    expect(dashboard.leagueFriends.map((candidate) => candidate.accountKey)).toEqual([FRIEND]);
  });

  it("orders requests newest first with timeless ones last, and names in locale order; League friends as sent", () => {
    const dashboard = sharingDashboardFrom(
      {
        isCloudRegistered: true,
        incomingRequests: [
          { id: "old", createdAt: "2026-01-01T00:00:00.000Z" },
          { id: "none" },
          { id: "new", createdAt: "2026-03-01T00:00:00.000Z" },
          { id: "bad", createdAt: "not a time" },
          { id: "mid", createdAt: "2026-02-01T00:00:00.000Z" },
        ],
        friends: [
          { id: "1", ownerDisplayName: "zed" },
          { id: "2", ownerDisplayName: "Ärger" },
          { id: "3", ownerDisplayName: "Ahri" },
        ],
        blockedAccounts: [
          { id: "1", blockedDisplayName: "b" },
          { id: "2", blockedDisplayName: "A" },
        ],
        leagueFriends: [
          { accountKey: "k2", displayName: "Zoe" },
          { accountKey: "k1", displayName: "Ashe" },
        ],
      },
      SENT,
    );
    expect(dashboard.isCloudRegistered).toBe(true);
    expect(dashboard.incomingRequests.map((request) => request.id)).toEqual([
      "new",
      "mid",
      "old",
      "none",
      "bad",
    ]);
    expect(dashboard.friends.map((friend) => friend.ownerDisplayName)).toEqual(["Ahri", "Ärger", "zed"]);
    expect(dashboard.blockedAccounts.map((blocked) => blocked.blockedDisplayName)).toEqual(["A", "b"]);
    expect(dashboard.leagueFriends.map((candidate) => candidate.displayName)).toEqual(["Zoe", "Ashe"]);
  });
});
