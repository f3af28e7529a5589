import { beforeEach, describe, expect, it } from "vitest";
import { builderRecordCodec as codec } from "./accountRecordCodec";
import { emptySlot, emptySlots } from "./model/slotRecord";
import { collectionOf, store } from "../shell/testing/fixtures";
import { accountIdentity, summonerIdentity } from "../shell/persistence/accountIdentity";
import {
  accountRecordToWrite,
  loadAccountForSwitch,
  loadStartupAccount,
} from "../shell/persistence/accountRecords";
import { accountStateKey } from "../shell/persistence/keys";

const PUUID_A = "5F0C3E1A-92B4-4C7D-8E21-AB12CD34EF56";
const A = PUUID_A.toLowerCase();
const B = "0d6c1f44-1111-2222-3333-444455556666";

const pickedSlots = [{ ...emptySlot(0), sourceId: "self", selectedSkinId: 103001 }, ...emptySlots().slice(1)];

beforeEach(() => localStorage.clear());

describe("account identity", () => {
  it.each([
    [{ puuid: PUUID_A, summonerId: 7 }, A],
    [{ puuid: null, summonerId: 12345678901 }, "12345678901"],
    [{ puuid: "", summonerId: 42 }, "42"],
    [{ puuid: null, summonerId: 2 ** 63 }, "9223372036854775808"],
    [{ puuid: null, summonerId: -1 }, ""],
    [{ puuid: null, summonerId: "42" }, ""],
    [null, ""],
  ])("%j → %s", (ids, identity) => {
    expect(accountIdentity(ids)).toBe(identity);
  });

  it("reads the client's summoner the same way", () => {
    expect(
      summonerIdentity({
        summoner_id: 9,
        puuid: PUUID_A,
        display_name: "x",
        game_name: null,
        tag_line: null,
        profile_icon_id: null,
      }),
    ).toBe(A);
  });

  it("percent-encodes the identity in the record key", () => {
    expect(accountStateKey(A)).toBe(`dravolin:riot-account-state:v1:${A}`);
    expect(accountStateKey("a:b/c d")).toBe("dravolin:riot-account-state:v1:a%3Ab%2Fc%20d");
  });
});

describe("start-up account", () => {
  it("starts empty with nothing stored", () => {
    expect(loadStartupAccount(codec)).toEqual({
      identity: "",
      state: { collection: null, slots: emptySlots(), savedLoadouts: [] },
    });
  });

  it("uses the legacy keys when their account has no record of its own", () => {
    store("dravolin:local-collection:v1", collectionOf(PUUID_A));
    store("dravolin:loadout:v1", pickedSlots);
    store("dravolin:saved-loadouts:v1", [{ id: "old" }]);
    const { identity, state } = loadStartupAccount(codec);
    expect(identity).toBe(A);
    expect(state.slots).toEqual(pickedSlots);
    expect(state.savedLoadouts).toEqual([{ id: "old" }]);
  });

  it("prefers the account's own record over the legacy keys", () => {
    store("dravolin:local-collection:v1", collectionOf(PUUID_A));
    store("dravolin:loadout:v1", emptySlots());
    store("dravolin:saved-loadouts:v1", [{ id: "old" }]);
    const newer = {
      collection: collectionOf(PUUID_A, { ownedSkinIds: [1, 2, 3] }),
      slots: pickedSlots,
      savedLoadouts: [{ id: "new" }],
    };
    store(accountStateKey(A), newer);
    expect(loadStartupAccount(codec)).toEqual({ identity: A, state: newer });
  });

  it("falls back to the legacy keys when the account's record is broken (and removes it)", () => {
    store("dravolin:local-collection:v1", collectionOf(PUUID_A));
    localStorage.setItem(accountStateKey(A), "{broken");
    expect(loadStartupAccount(codec).state.collection).toEqual(collectionOf(PUUID_A));
    expect(localStorage.getItem(accountStateKey(A))).toBeNull();
  });
});

describe("account switch", () => {
  it("uses the legacy seed only for its own account", () => {
    store("dravolin:local-collection:v1", collectionOf(PUUID_A));
    store("dravolin:loadout:v1", pickedSlots);
    expect(loadAccountForSwitch(A, codec).state.slots).toEqual(pickedSlots);
    expect(loadAccountForSwitch(B, codec)).toEqual({
      identity: B,
      state: { collection: null, slots: emptySlots(), savedLoadouts: [] },
    });
  });

  it("reads the new account's record, normalised", () => {
    store(accountStateKey(B), {
      collection: collectionOf(B),
      slots: [{}, {}, {}, {}],
      savedLoadouts: [{ id: "b" }],
    });
    expect(loadAccountForSwitch(B, codec).state).toEqual({
      collection: collectionOf(B),
      slots: emptySlots(),
      savedLoadouts: [{ id: "b" }],
    });
  });
});

describe("account record write rule", () => {
  const record = { collection: collectionOf(PUUID_A), slots: emptySlots(), savedLoadouts: [] };
  it.each([
    ["no account in use", { ...record, identity: "" }, null],
    ["the collection names another account", { ...record, identity: B }, null],
    ["the collection's own account", { ...record, identity: A }, accountStateKey(A)],
    ["an account with no collection yet", { ...record, collection: null, identity: B }, accountStateKey(B)],
  ])("%s", (_name, snapshot, key) => {
    expect(accountRecordToWrite(snapshot)?.key ?? null).toBe(key);
  });

  it("stores collection, slots and saved loadouts only", () => {
    expect(accountRecordToWrite({ ...record, identity: A })?.record).toEqual(record);
  });
});
