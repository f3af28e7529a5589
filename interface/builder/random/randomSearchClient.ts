import type { Catalog } from "../../catalog/catalogTypes";
import { runRandom } from "../model/random";
import type { RandomInput, RandomOutcome } from "../model/randomTypes";
import type { ModelPlayer } from "../model/compModelTypes";
import { packCatalog, packPlayers, packSearch } from "./randomTransfer";
import type { RandomWorkerReply, RandomWorkerRequest } from "./randomWorkerProtocol";

/** The parts of a Worker the client uses. */
export interface RandomWorkerPort {
  postMessage(message: RandomWorkerRequest): void;
  onmessage: ((event: MessageEvent<RandomWorkerReply>) => void) | null;
  onerror: ((event: Event) => void) | null;
  terminate(): void;
}

/** Runs Random searches; one at a time is the caller's rule, not the searcher's. */
export interface RandomSearcher {
  search(input: RandomInput): Promise<RandomOutcome>;
  dispose(): void;
}

/** The worker bundled with the app, served from the app's own scheme like the page. */
export function startRandomWorker(): RandomWorkerPort {
  return new Worker(new URL("./randomWorker.ts", import.meta.url), {
    type: "module",
    name: "dravolin-random",
  }) as unknown as RandomWorkerPort;
}

interface Pending {
  readonly input: RandomInput;
  readonly resolve: (outcome: RandomOutcome) => void;
  readonly reject: (error: Error) => void;
}

function onThisThread(input: RandomInput): Promise<RandomOutcome> {
  return new Promise((resolve, reject) => {
    try {
      resolve(runRandom(input, Math.random));
    } catch (error) {
      reject(error instanceof Error ? error : new Error(String(error)));
    }
  });
}

/**
 * Searches in a worker. Where no worker can run (no Worker support, or its script fails to
 * load) the search runs on this thread instead: slower for the interface, same result.
 */
export function createRandomSearcher(
  startWorker: (() => RandomWorkerPort) | null = defaultStarter(),
): RandomSearcher {
  let port: RandomWorkerPort | null = null;
  let broken = startWorker === null;
  let sentCatalog: Catalog | null = null;
  let catalogToken = 0;
  let sentPlayers: readonly ModelPlayer[] | null = null;
  let playersToken = 0;
  let nextId = 1;
  const pending = new Map<number, Pending>();

  const fallBack = () => {
    broken = true;
    port?.terminate();
    port = null;
    sentCatalog = null;
    sentPlayers = null;
    const waiting = [...pending.values()];
    pending.clear();
    for (const item of waiting) onThisThread(item.input).then(item.resolve, item.reject);
  };

  const ensurePort = (): RandomWorkerPort | null => {
    if (broken || !startWorker) return null;
    if (port) return port;
    try {
      port = startWorker();
    } catch {
      broken = true;
      return null;
    }
    port.onmessage = (event) => {
      const reply = event.data;
      const item = pending.get(reply.id);
      if (!item) return;
      pending.delete(reply.id);
      if (reply.kind === "result") item.resolve(reply.outcome);
      else item.reject(new Error(reply.message));
    };
    port.onerror = (event) => {
      event.preventDefault?.();
      fallBack();
    };
    return port;
  };

  return {
    search(input) {
      const worker = input.catalog ? ensurePort() : null;
      if (!worker || !input.catalog) return onThisThread(input);
      if (sentCatalog !== input.catalog) {
        catalogToken += 1;
        worker.postMessage({ kind: "catalog", token: catalogToken, catalog: packCatalog(input.catalog) });
        sentCatalog = input.catalog;
      }
      // The players list keeps its identity until a collection changes (it is memoised).
      if (sentPlayers !== input.players) {
        playersToken += 1;
        worker.postMessage({ kind: "players", token: playersToken, players: packPlayers(input.players) });
        sentPlayers = input.players;
      }
      const id = nextId++;
      return new Promise<RandomOutcome>((resolve, reject) => {
        pending.set(id, { input, resolve, reject });
        worker.postMessage({ kind: "search", id, catalogToken, playersToken, search: packSearch(input) });
      });
    },
    dispose() {
      port?.terminate();
      port = null;
      broken = true;
      for (const item of pending.values()) item.reject(new Error("Random was stopped."));
      pending.clear();
    },
  };
}

function defaultStarter(): (() => RandomWorkerPort) | null {
  return typeof Worker === "undefined" ? null : startRandomWorker;
}

/**
 * How the inputs moved while a search ran. "choices": the user changed the comp, a filter, a
 * toggle, a setting or the mode (or switched account, which resets the slots) — an answer for
 * that comp would overwrite newer choices, so it is dropped. "data": only what the app loads by
 * itself changed (catalog, enrichment, players' collections) — the press still stands, so the
 * search runs again on the fresh data instead of vanishing without a word.
 */
export type RandomInputChange = "same" | "choices" | "data";

export function randomInputChange(started: RandomInput, now: RandomInput): RandomInputChange {
  const sameChoices =
    started.slots === now.slots &&
    started.filters === now.filters &&
    started.mode === now.mode &&
    started.hideLegacyFromRandom === now.hideLegacyFromRandom &&
    started.toggles.dravolinisticOnly === now.toggles.dravolinisticOnly &&
    started.toggles.withinReach === now.toggles.withinReach &&
    started.toggles.laneFit === now.toggles.laneFit &&
    started.toggles.lockLanes === now.toggles.lockLanes &&
    sameLocks(started.effectiveChampionLocks ?? {}, now.effectiveChampionLocks ?? {});
  if (!sameChoices) return "choices";
  const sameData =
    started.catalog === now.catalog &&
    started.players === now.players &&
    started.storeList === now.storeList &&
    started.loreIndex === now.loreIndex;
  return sameData ? "same" : "data";
}

function sameLocks(
  a: Readonly<Record<string, string | null>>,
  b: Readonly<Record<string, string | null>>,
): boolean {
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  for (const key of keys) if ((a[key] ?? null) !== (b[key] ?? null)) return false;
  return true;
}
