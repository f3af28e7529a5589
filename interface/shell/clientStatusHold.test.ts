import { describe, expect, it } from "vitest";
import { holdClientStatus, type HeldClientStatus } from "./clientStatusHold";
import { failedStatusRequest, notRunningStatus, type LcuStatus } from "./hostRecords";
import { runningStatus, summonerOf } from "./testing/fixtures";

const signedIn = runningStatus(summonerOf("aaaa"));
const nobody = runningStatus(null);
const unread: LcuStatus = { ...runningStatus(null), summoner_unknown: true };
const failed = failedStatusRequest("Bridge closed.");
const gone = notRunningStatus("League client lockfile was not found.");

describe("which client status the interface goes by", () => {
  const cases: ReadonlyArray<[string, HeldClientStatus, LcuStatus, HeldClientStatus]> = [
    [
      "a certain answer replaces a summoner",
      { status: signedIn, uncertainInARow: 0 },
      nobody,
      { status: nobody, uncertainInARow: 0 },
    ],
    [
      "the client gone replaces a summoner at once",
      { status: signedIn, uncertainInARow: 0 },
      gone,
      { status: gone, uncertainInARow: 0 },
    ],
    [
      "a first unread summoner is held back",
      { status: signedIn, uncertainInARow: 0 },
      unread,
      { status: signedIn, uncertainInARow: 1 },
    ],
    [
      "a failed request is held back too",
      { status: signedIn, uncertainInARow: 0 },
      failed,
      { status: signedIn, uncertainInARow: 1 },
    ],
    [
      "the second in a row is believed",
      { status: signedIn, uncertainInARow: 1 },
      unread,
      { status: unread, uncertainInARow: 2 },
    ],
    [
      "with no summoner known there is nothing to hold",
      { status: nobody, uncertainInARow: 0 },
      failed,
      { status: failed, uncertainInARow: 1 },
    ],
    [
      "before the first answer",
      { status: null, uncertainInARow: 0 },
      unread,
      { status: unread, uncertainInARow: 1 },
    ],
    [
      "a summoner read resets the count",
      { status: signedIn, uncertainInARow: 1 },
      signedIn,
      { status: signedIn, uncertainInARow: 0 },
    ],
  ];
  it.each(cases)("%s", (_name, held, answer, expected) => {
    expect(holdClientStatus(held, answer)).toEqual(expected);
  });
});
