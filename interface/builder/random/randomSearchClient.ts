import type { Catalog } from "../../catalog/catalogTypes";
import { runRandom } from "../model/random";
import type { RandomInput, RandomOutcome } from "../model/randomTypes";
import { packCatalog, packSearch } from "./randomTransfer";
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
  let nextId = 1;
  const pending = new Map<number, Pending>();

  const fallBack = () => {
    broken = true;
    port?.terminate();
    port = null;
    sentCatalog = null;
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
      const id = nextId++;
      return new Promise<RandomOutcome>((resolve, reject) => {
        pending.set(id, { input, resolve, reject });
        worker.postMessage({ kind: "search", id, catalogToken, search: packSearch(input) });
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
 * Whether an answer still belongs to the comp on screen: the slots, players, filters,
 * settings, catalog and enrichment it was computed from are all still the ones in use. An
 * answer for another comp would overwrite the user's newer choices, so it is dropped.
 */
export function sameRandomInput(started: RandomInput, now: RandomInput): boolean {
  return (
    started.catalog === now.catalog &&
    started.slots === now.slots &&
    started.players === now.players &&
    started.filters === now.filters &&
    started.mode === now.mode &&
    started.hideLegacyFromRandom === now.hideLegacyFromRandom &&
    started.storeList === now.storeList &&
    started.loreIndex === now.loreIndex &&
    started.toggles.dravolinisticOnly === now.toggles.dravolinisticOnly &&
    started.toggles.withinReach === now.toggles.withinReach &&
    started.toggles.laneFit === now.toggles.laneFit &&
    started.toggles.lockLanes === now.toggles.lockLanes &&
    sameLocks(started.effectiveChampionLocks ?? {}, now.effectiveChampionLocks ?? {})
  );
}

function sameLocks(
  a: Readonly<Record<string, string | null>>,
  b: Readonly<Record<string, string | null>>,
): boolean {
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  for (const key of keys) if ((a[key] ?? null) !== (b[key] ?? null)) return false;
  return true;
}
