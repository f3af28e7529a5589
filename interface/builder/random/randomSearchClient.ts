import type { Catalog } from "../../catalog/catalogTypes";
import { createWorkerClient, type WorkerPort, type WorkerReading } from "../../shell/platform/workerClient";
import { runRandom } from "../model/random";
import type { RandomInput, RandomOutcome } from "../model/randomTypes";
import type { ModelPlayer } from "../model/compModelTypes";
import { packCatalog, packPlayers, packSearch } from "./randomTransfer";
import type { RandomWorkerReply, RandomWorkerRequest } from "./randomWorkerProtocol";

/** The parts of a Worker the client uses. */
export type RandomWorkerPort = WorkerPort<RandomWorkerRequest, RandomWorkerReply>;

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

function onThisThread(input: RandomInput): Promise<RandomOutcome> {
  return new Promise((resolve, reject) => {
    try {
      resolve(runRandom(input, Math.random));
    } catch (error) {
      reject(error instanceof Error ? error : new Error(String(error)));
    }
  });
}

type LoadedInput = RandomInput & { readonly catalog: Catalog };

const hasCatalog = (input: RandomInput): input is LoadedInput => input.catalog !== null;

/**
 * The messages of one search. The worker keeps the catalog and the players it was sent last, so
 * each goes again only when it changed: both are large, and the players list keeps its identity
 * until a collection changes (it is memoised).
 */
function searchRequests(): (input: LoadedInput, id: number) => RandomWorkerRequest[] {
  let sentCatalog: Catalog | null = null;
  let catalogToken = 0;
  let sentPlayers: readonly ModelPlayer[] | null = null;
  let playersToken = 0;
  return (input, id) => {
    const requests: RandomWorkerRequest[] = [];
    if (sentCatalog !== input.catalog) {
      catalogToken += 1;
      requests.push({ kind: "catalog", token: catalogToken, catalog: packCatalog(input.catalog) });
      sentCatalog = input.catalog;
    }
    if (sentPlayers !== input.players) {
      playersToken += 1;
      requests.push({ kind: "players", token: playersToken, players: packPlayers(input.players) });
      sentPlayers = input.players;
    }
    requests.push({ kind: "search", id, catalogToken, playersToken, search: packSearch(input) });
    return requests;
  };
}

function readReply(reply: RandomWorkerReply): WorkerReading<RandomOutcome> {
  return reply.kind === "result"
    ? { kind: "answer", id: reply.id, answer: reply.outcome }
    : { kind: "failed", id: reply.id, message: reply.message };
}

/**
 * Searches in a worker. Where no worker can run (no Worker support, its script fails to load, or
 * it refuses a message) the search runs on this thread instead: slower for the interface, same
 * result.
 */
export function createRandomSearcher(
  startWorker: (() => RandomWorkerPort) | null = defaultStarter(),
): RandomSearcher {
  const client = createWorkerClient({
    start: startWorker,
    onPage: onThisThread,
    requests: searchRequests(),
    read: readReply,
    stoppedMessage: "Random was stopped.",
  });
  return {
    // Without a catalog Random only explains what is missing: not worth starting a worker for.
    search: (input) => (hasCatalog(input) ? client.run(input) : onThisThread(input)),
    dispose: () => client.dispose(),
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
