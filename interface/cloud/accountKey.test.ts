import { describe, expect, it } from "vitest";
import { accountIdentity } from "../shell/persistence/accountIdentity";
import { accountKeyOf, friendCodeOf } from "./model/accountKey";

// Digests computed outside the program, e.g. `printf riot:1234 | sha256sum`.
const RIOT_1234 = "c09a055bffaaeb435aaa84d035c996481cc546e54941127645560cd70db343cb";
const PUUID_KEY = "93f6f63167e708d1e6e8697468285f67c82d4ff293e80f254070684d8b22e8f4";

describe("account key and Friend Code", () => {
  it.each([
    ["a summoner without puuid, id 1234", { puuid: null, summonerId: 1234 }, RIOT_1234],
    ["an upper-case puuid", { puuid: "3F2A9C10-ABCD-4E5F-9A8B-0123456789AB", summonerId: 5 }, PUUID_KEY],
    [
      "the same puuid in lower case",
      { puuid: "3f2a9c10-abcd-4e5f-9a8b-0123456789ab", summonerId: 6 },
      PUUID_KEY,
    ],
  ])("%s has the expected key", async (_, ids, key) => {
    expect(await accountKeyOf(accountIdentity(ids))).toBe(key);
  });

  it.each([
    [RIOT_1234, "DQ-C09A-055B-FFAA"],
    ["ffffffffffff0000000000000000000000000000000000000000000000000000", "DQ-FFFF-FFFF-FFFF"],
  ])("the Friend Code of %s is %s", (key, code) => {
    expect(friendCodeOf(key)).toBe(code);
  });
});
