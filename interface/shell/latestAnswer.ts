/*
 * "Apply only the latest answer". Background work (a catalog download, a host command, a cloud
 * call) answers whenever it is done, and by then the user may have asked again or the thing it
 * was for may be gone. Each request takes a check when it starts and applies its answer only
 * while that check still holds.
 */

/** True while the request that holds it is still the one whose answer counts. */
export type IsCurrent = () => boolean;

export interface LatestAnswer {
  /** Starts a request; every request started before it stops being current. */
  begin(): IsCurrent;
  /** Makes every request started so far stale, e.g. when their owner goes away. */
  dropAll(): void;
}

export function createLatestAnswer(): LatestAnswer {
  let generation = 0;
  return {
    begin: () => {
      generation += 1;
      const mine = generation;
      return () => mine === generation;
    },
    dropAll: () => {
      generation += 1;
    },
  };
}

/** Holds for every request: for work that no later request can replace. */
export const always: IsCurrent = () => true;

/** Current only while every one of the checks holds (e.g. the request's own and its launch's). */
export function allCurrent(...checks: readonly IsCurrent[]): IsCurrent {
  return () => checks.every((check) => check());
}

/**
 * Hands a request's outcome to `onValue` or `onError`, but only if the request is still current
 * when it settles; a stale outcome is dropped, failures included.
 */
export function applyIfCurrent<T>(
  answer: Promise<T>,
  isCurrent: IsCurrent,
  onValue: (value: T) => void,
  onError: (error: unknown) => void,
): void {
  answer.then(
    (value) => {
      if (isCurrent()) onValue(value);
    },
    (error: unknown) => {
      if (isCurrent()) onError(error);
    },
  );
}
