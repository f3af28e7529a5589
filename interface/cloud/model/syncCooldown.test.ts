import { describe, expect, it } from "vitest";
import { cooldownSeconds } from "./syncCooldown";

describe("the 45-second wait between collection reads", () => {
  const last = 1_700_000_000_000;
  it.each([
    ["44.2 s after the last start", last + 44_200, last, 1],
    ["10 s after", last + 10_000, last, 35],
    ["at the same instant", last, last, 45],
    ["just before 45 s", last + 44_999, last, 1],
    ["exactly 45 s after", last + 45_000, last, 0],
    ["long after", last + 3_600_000, last, 0],
    ["never read (stored time 0)", last, 0, 0],
    ["an attempt an hour ahead of the clock", last, last + 3_600_000, 45],
  ])("%s", (_, now, lastAttempt, seconds) => {
    expect(cooldownSeconds(now, lastAttempt)).toBe(seconds);
  });
});
