import { describe, expect, it } from "vitest";
import { allCurrent, applyIfCurrent, createLatestAnswer } from "./latestAnswer";

/** A promise the test settles by hand. */
function pending<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => ((resolve = res), (reject = rej)));
  return { promise, resolve, reject };
}

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("latest answer", () => {
  it("a newer request makes the older ones stale, dropAll makes every one stale", () => {
    const latest = createLatestAnswer();
    const first = latest.begin();
    const second = latest.begin();
    expect([first(), second()]).toEqual([false, true]);
    latest.dropAll();
    expect([first(), second()]).toEqual([false, false]);
    const third = latest.begin();
    expect([first(), second(), third()]).toEqual([false, false, true]);
  });

  it("allCurrent holds only while every check holds", () => {
    const own = createLatestAnswer();
    const launch = createLatestAnswer();
    const check = allCurrent(own.begin(), launch.begin());
    expect(check()).toBe(true);
    launch.dropAll();
    expect(check()).toBe(false);
  });

  it("applies answers and failures of the current request only", async () => {
    const latest = createLatestAnswer();
    const applied: string[] = [];
    const requests = [pending<string>(), pending<string>(), pending<string>()];
    for (const request of requests) {
      applyIfCurrent(
        request.promise,
        latest.begin(),
        (value) => applied.push(value),
        (error) => applied.push(`failed: ${String(error)}`),
      );
    }
    // The newest answers first; the older ones arrive late, one as a failure, and are dropped.
    requests[2]!.reject("offline");
    requests[0]!.resolve("first");
    requests[1]!.reject("late failure");
    await flush();
    expect(applied).toEqual(["failed: offline"]);

    const last = pending<string>();
    applyIfCurrent(
      last.promise,
      latest.begin(),
      (value) => applied.push(value),
      () => {},
    );
    latest.dropAll();
    last.resolve("after the owner left");
    await flush();
    expect(applied).toEqual(["failed: offline"]);
  });
});
