import { beforeEach, describe, expect, it } from "vitest";
import type { LcuStatus } from "./hostRecords";
import {
  selectActiveSummoner,
  selectClientIdentity,
  selectClientName,
  selectDictionary,
  selectEffectiveSummoner,
} from "./selectors";
import { collectionOf, runningStatus, summonerOf } from "./testing/fixtures";
import { shellStoreFromStorage } from "./testing/shellStore";

beforeEach(() => localStorage.clear());

const PUUID = "ABC-DEF";
const closedButNamed: LcuStatus = { ...runningStatus(summonerOf("zzz")), is_running: false };

describe("client selectors", () => {
  it.each<[string, LcuStatus | null, string, string]>([
    ["no status", null, "", ""],
    ["not running, even with a stale summoner", closedButNamed, "", ""],
    ["running without summoner", runningStatus(null), "", ""],
    ["running with summoner", runningStatus(summonerOf(PUUID)), "Ahri Main#EUW", "abc-def"],
    ["summoner without puuid", runningStatus(summonerOf(null, { summoner_id: 77 })), "Ahri Main#EUW", "77"],
  ])("%s", (_name, status, name, identity) => {
    const state = { ...shellStoreFromStorage().getState(), clientStatus: status };
    expect(selectClientName(state)).toBe(name);
    expect(selectClientIdentity(state)).toBe(identity);
  });
});

describe("effective summoner", () => {
  it("is the signed-in summoner first", () => {
    const summoner = summonerOf("x");
    const state = {
      ...shellStoreFromStorage().getState(),
      clientStatus: runningStatus(summoner),
      localCollection: collectionOf("y"),
    };
    expect(selectEffectiveSummoner(state)).toBe(summoner);
    expect(selectActiveSummoner(state)).toBe(summoner);
  });

  it("else the local collection's owner, the same object for the same collection", () => {
    const collection = collectionOf(PUUID, { summonerId: 5, profileIconId: null });
    const state = { ...shellStoreFromStorage().getState(), localCollection: collection };
    const owner = selectEffectiveSummoner(state);
    expect(owner).toEqual({
      summoner_id: 5,
      puuid: PUUID,
      display_name: "Ahri Main#EUW",
      game_name: "Ahri Main",
      tag_line: "EUW",
      profile_icon_id: null,
    });
    expect(selectEffectiveSummoner({ ...state })).toBe(owner);
  });

  it("else none", () => {
    expect(selectEffectiveSummoner(shellStoreFromStorage().getState())).toBeNull();
  });
});

it("the dictionary follows the language, English for an unknown one", () => {
  const state = shellStoreFromStorage().getState();
  expect(
    selectDictionary({ ...state, preferences: { ...state.preferences, language: "xx" } }).tabs.builder,
  ).toBe("Build");
});
