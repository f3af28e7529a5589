import { describe, expect, it } from "vitest";
import type { LeagueFriend } from "../../shell/hostRecords";
import { LEAGUE_FRIEND_KEYS_LIMIT, leagueFriendKeys } from "./leagueFriendKeys";
import { accountKeyOf } from "../../cloud/model/accountKey";

const friend = (puuid: string): LeagueFriend => ({
  puuid,
  display_name: puuid,
  game_name: null,
  tag_line: null,
  profile_icon_id: null,
  availability: null,
});

describe("League friend keys", () => {
  it("are trimmed to the number the cloud takes, counting only distinct friends other than oneself", async () => {
    const friends = [
      friend("ME"),
      friend("f-0"),
      friend(" F-0 "),
      ...Array.from({ length: 305 }, (_, i) => friend(`f-${i}`)),
    ];
    const keys = await leagueFriendKeys(friends, "me");
    expect(keys).toHaveLength(LEAGUE_FRIEND_KEYS_LIMIT);
    expect(keys[0]).toBe(await accountKeyOf("f-0"));
    expect(keys.at(-1)).toBe(await accountKeyOf(`f-${LEAGUE_FRIEND_KEYS_LIMIT - 1}`));
    expect(keys).not.toContain(await accountKeyOf("me"));
  });
});
