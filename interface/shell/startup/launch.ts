import type { StoreApi } from "zustand/vanilla";
import { createLatestAnswer, type IsCurrent } from "../latestAnswer";
import type { ShellState } from "../shellState";
import { checkForUpdateOnLaunch } from "../update/updateCheck";
import { pollClientStatus } from "./clientStatusPoll";
import { followAppearance } from "./followAppearance";
import { loadInstallStatus } from "./installStatus";
import { settlePreferences } from "./settlePreferences";

/** What every start-up step gets. */
export interface LaunchContext<State extends ShellState = ShellState> {
  readonly store: StoreApi<State>;
  /** The document element that carries theme, accent and language. */
  readonly root: HTMLElement;
  /** False once the shell has gone; late answers must then be dropped. */
  readonly isCurrent: IsCurrent;
}

/**
 * One piece of a launch's work: a request, or a subscription that follows the store. It may
 * return what stops its ongoing work when the shell goes. Steps name the steps they must start
 * after or before (a subscription that has to see the first answer of a poll starts before the
 * poll); nothing else about their order is promised.
 */
export interface LaunchStep<State extends ShellState = ShellState> {
  readonly name: string;
  readonly after?: readonly string[];
  readonly before?: readonly string[];
  start(context: LaunchContext<State>): (() => void) | void;
}

/** The shell's own steps; their names are what features order theirs against. */
export const SHELL_LAUNCH_STEPS: readonly LaunchStep[] = [
  { name: "settle-preferences", start: settlePreferences },
  { name: "follow-appearance", after: ["settle-preferences"], start: followAppearance },
  { name: "update-check", start: checkForUpdateOnLaunch },
  { name: "install-status", start: loadInstallStatus },
  { name: "client-poll", start: pollClientStatus },
];

/**
 * The steps in an order that keeps every `after` and `before`; among steps free to go, the one
 * listed first goes first. A name nobody has, a name used twice or a circle of constraints is a
 * programming error and throws.
 */
/** What `launchOrder` reads of a step. */
type Ordered = Pick<LaunchStep, "name" | "after" | "before">;

export function launchOrder<Step extends Ordered>(steps: readonly Step[]): Step[] {
  const index = new Map<string, number>();
  steps.forEach((step, at) => {
    if (index.has(step.name)) throw new Error(`Two launch steps are named ${step.name}.`);
    index.set(step.name, at);
  });
  const indexOf = (name: string, of: string) => {
    const at = index.get(name);
    if (at === undefined) throw new Error(`Launch step ${of} refers to an unknown step ${name}.`);
    return at;
  };
  // waitsFor[i]: the steps that must start before step i.
  const waitsFor = steps.map((step) => new Set((step.after ?? []).map((name) => indexOf(name, step.name))));
  steps.forEach((step, at) => {
    for (const name of step.before ?? []) waitsFor[indexOf(name, step.name)]?.add(at);
  });
  const started = new Set<number>();
  const order: Step[] = [];
  while (order.length < steps.length) {
    const next = steps.findIndex(
      (_, at) => !started.has(at) && [...(waitsFor[at] ?? [])].every((need) => started.has(need)),
    );
    if (next < 0) throw new Error("The launch steps' order constraints form a circle.");
    started.add(next);
    order.push(steps[next] as Step);
  }
  return order;
}

/** Starts a launch's work; the returned function ends it (timers stop, late answers are dropped). */
export function launchShell<State extends ShellState>(
  store: StoreApi<State>,
  steps: readonly LaunchStep<State>[],
  root: HTMLElement = document.documentElement,
): () => void {
  const launch = createLatestAnswer();
  const context: LaunchContext<State> = { store, root, isCurrent: launch.begin() };
  const stops: Array<() => void> = [];
  for (const step of launchOrder(steps)) {
    const stop = step.start(context);
    if (stop) stops.push(stop);
  }
  return () => {
    launch.dropAll();
    for (const stop of stops.reverse()) stop();
  };
}
