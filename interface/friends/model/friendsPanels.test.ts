import { describe, expect, it } from "vitest";
import { leagueFriendKeys } from "./leagueFriendKeys";
import { accountKeyOf } from "../../cloud/model/accountKey";
import { allSelected, avatarLetters, keptSelections, matchingFriends, toggledAll } from "./friendsPanels";
import { sharingDashboardFrom, type Friendship } from "./sharingDashboard";
import type { LeagueFriend } from "../../shell/hostRecords";

const friends = ["Arya", "Darius#EUW", "Karthus", "MARKSMAN", "Zed", "Ahri"].map((name): Friendship => ({
  id: name,
  ownerUid: "",
  ownerRiotAccountId: name,
  ownerDisplayName: name,
  friendshipId: "",
  grantedAt: null,
}));

describe("the friends search", () => {
  it.each([
    { search: "ar", shown: ["Arya", "Darius#EUW", "Karthus", "MARKSMAN"] },
    { search: "  AR ", shown: ["Arya", "Darius#EUW", "Karthus", "MARKSMAN"] },
    { search: "#euw", shown: ["Darius#EUW"] },
    { search: "   ", shown: friends.map((friend) => friend.ownerDisplayName) },
    { search: "xyz", shown: [] },
  ])("'$search' shows $shown", ({ search, shown }) => {
    expect(matchingFriends(friends, search).map((friend) => friend.ownerDisplayName)).toEqual(shown);
  });
});

describe("Select All", () => {
  it("selects every entry, and clears when every entry is selected", () => {
    expect(toggledAll(["b"], ["a", "b"])).toEqual(["a", "b"]);
    expect(toggledAll(["b", "a"], ["a", "b"])).toEqual([]);
    expect(allSelected([], [])).toBe(false);
  });

  it("drops ticks whose entry left the dashboard, and keeps the same lists when none did", () => {
    const dashboard = sharingDashboardFrom(
      { leagueFriends: [{ accountKey: "k1" }], incomingRequests: [{ id: "r1" }] },
      "v",
    );
    const keys = ["k1"];
    const ids = ["r1", "gone"];
    const kept = keptSelections(dashboard, keys, ids);
    expect(kept.leagueFriends).toBe(keys);
    expect(kept.incoming).toEqual(["r1"]);
    expect(keptSelections(null, keys, ids)).toEqual({ leagueFriends: [], incoming: [] });
  });
});

it("an avatar shows the first two characters of the name in upper case", () => {
  expect(["ahri", "é", "", "🐉x"].map(avatarLetters)).toEqual(["AH", "É", "", "🐉X"]);
});

function friend(puuid: string): LeagueFriend {
  return {
    puuid,
    display_name: puuid,
    game_name: null,
    tag_line: null,
    profile_icon_id: null,
    availability: null,
  };
}

it("League friends' keys: trimmed, without empty ones, the own account or repeats", async () => {
  const keys = await leagueFriendKeys(
    [friend(" Friend-One "), friend("friend-one"), friend("  "), friend("OWN-PUUID"), friend("friend-two")],
    "own-puuid",
  );
  expect(keys).toEqual([await accountKeyOf("friend-one"), await accountKeyOf("friend-two")]);
});
