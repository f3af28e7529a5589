import { act } from "react";
import { afterEach, beforeEach, vi } from "vitest";

/*
 * React reports faults that can take the whole window down only as console errors in its
 * development build: a store snapshot that is not cached re-renders its view forever, and the
 * production build then dies with "Minified React error #185". Such a report fails the test
 * that caused it, whether the test lets console errors through or silences them with a spy.
 */

// The production build has no act(); without the development build none of this is reported.
if (typeof act !== "function") {
  throw new Error("The interface tests need React's development build (NODE_ENV is production).");
}

const FATAL_REPORTS: readonly RegExp[] = [
  /getSnapshot should be cached/,
  /Maximum update depth exceeded/,
  /Too many re-renders/,
  /Cannot update a component .* while rendering a different component/,
  /Encountered two children with the same key/,
];

let seen: unknown[][] = [];
let original: typeof console.error;

function reportText(args: readonly unknown[]): string {
  return args.map((arg) => (arg instanceof Error ? arg.message : String(arg))).join(" ");
}

beforeEach(() => {
  seen = [];
  original = console.error;
  console.error = (...args: unknown[]) => {
    seen.push(args);
    original.apply(console, args);
  };
});

afterEach(() => {
  // A test that silenced console errors with a spy still reported through it.
  const current = console.error;
  const silenced = vi.isMockFunction(current) ? (current.mock.calls as unknown[][]) : [];
  console.error = original;
  const fatal = [...seen, ...silenced]
    .map(reportText)
    .filter((text) => FATAL_REPORTS.some((pattern) => pattern.test(text)));
  if (fatal.length > 0) throw new Error(`React reported a fault while rendering:\n${fatal.join("\n")}`);
});
