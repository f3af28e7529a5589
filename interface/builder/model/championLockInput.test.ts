import { describe, expect, it } from "vitest";
import {
  CHAMPION_FIELD_IDLE,
  type ChampionFieldState,
  championFieldChange,
  championFieldChoose,
  championFieldCommit,
  championFieldPress,
} from "./championLockInput";
import { catalog } from "./testing/fixtureCatalog";

const champions = catalog.champions;

describe("champion lock field", () => {
  it("a press on a locked field reopens it empty; on an unlocked one nothing changes", () => {
    expect(championFieldPress(CHAMPION_FIELD_IDLE, "Ahri")).toEqual({ typing: "", reopened: true });
    expect(championFieldPress(CHAMPION_FIELD_IDLE, null)).toBe(CHAMPION_FIELD_IDLE);
  });

  it.each([
    ["a partial name keeps the lock", "jin", { typing: "jin", reopened: false }],
    [
      "an exact name (any case) locks",
      "MISS FORTUNE",
      { typing: "MISS FORTUNE", reopened: false, lock: "MissFortune" },
    ],
    ["none lifts the lock", "None", { typing: "None", reopened: false, lock: null }],
    ["empty text lifts the lock", "", { typing: "", reopened: false, lock: null }],
    ["a name without its punctuation locks", "kaisa", { typing: "kaisa", reopened: false, lock: "Kaisa" }],
  ])("change: %s", (_name, text, expected) => {
    expect(championFieldChange(champions, text)).toEqual(expected);
  });

  it("a name another champion's name starts with waits; the longer name or a chosen suggestion locks", () => {
    const names = [
      { id: "Vi", name: "Vi" },
      { id: "Viktor", name: "Viktor" },
    ];
    expect(championFieldChange(names, "vi").lock).toBeUndefined();
    expect(championFieldChange(names, "viktor").lock).toBe("Viktor");
    expect(championFieldCommit(names, { typing: "vi", reopened: false }).lock).toBe("Vi");
    expect(championFieldChoose("Vi")).toEqual({ ...CHAMPION_FIELD_IDLE, lock: "Vi" });
  });

  it.each<[string, ChampionFieldState, string | null | undefined]>([
    ["reopened and untouched keeps the lock", { typing: "", reopened: true }, undefined],
    ["emptied by typing lifts the lock", { typing: "", reopened: false }, null],
    ["none lifts the lock", { typing: "none", reopened: false }, null],
    ["the exact name wins", { typing: "lux", reopened: false }, "Lux"],
    ["else the first name containing the text, in catalog order", { typing: "a", reopened: false }, "Aatrox"],
    ["containing the text mid-name", { typing: "sa", reopened: false }, "Kaisa"],
    ["accents and punctuation do not count", { typing: "KAÏSA", reopened: false }, "Kaisa"],
    ["no match restores the lock's name", { typing: "zzz", reopened: false }, undefined],
    ["not typing changes nothing", CHAMPION_FIELD_IDLE, undefined],
  ])("leave or Enter: %s", (_name, state, lock) => {
    const result = championFieldCommit(champions, state);
    expect(result.lock).toBe(lock);
    expect(result.typing).toBeNull();
  });
});
