import type { Catalog } from "../../catalog/catalogTypes";
import { createWorkerClient, type WorkerPort, type WorkerReading } from "../../shell/platform/workerClient";
import { bestCompFills, type BestFillOutcome } from "../model/bestCompFill";
import { runRandom } from "../model/random";
import type { RandomInput, RandomOutcome } from "../model/randomTypes";
import type { ModelPlayer } from "../model/compModelTypes";
import { packCatalog, packPlayers, packSearch } from "./randomTransfer";
import type { RandomWorkerReply, RandomWorkerRequest, SearchKind } from "./randomWorkerProtocol";

/** The parts of a Worker the client uses. */
export type RandomWorkerPort = WorkerPort<RandomWorkerRequest, RandomWorkerReply>;

/** Runs Random and "Best comp" searches; one at a time is the caller's rule, not the searcher's. */
export interface RandomSearcher {
  search(input: RandomInput): Promise<RandomOutcome>;
  /** The best comps there are for the input, best first. */
  best(input: RandomInput): Promise<BestFillOutcome>;
  dispose(): void;
}

/** The worker bundled with the app, served from the app's own scheme like the page. */
export function startRandomWorker(): RandomWorkerPort {
  return new Worker(new URL("./randomWorker.ts", import.meta.url), {
    type: "module",
    name: "dravolin-random",
  }) as unknown as RandomWorkerPort;
}

type LoadedInput = RandomInput & { readonly catalog: Catalog };

/** One search: what it asks for and what it reads. */
interface SearchJob<Input extends RandomInput = RandomInput> {
  readonly want: SearchKind;
  readonly input: Input;
}

/** A search's answer, tagged with what was asked so it cannot be read as the other kind. */
type SearchAnswer =
  | { readonly want: "random"; readonly outcome: RandomOutcome }
  | { readonly want: "best"; readonly outcome: BestFillOutcome };

function onThisThread({ want, input }: SearchJob): Promise<SearchAnswer> {
  return new Promise((resolve, reject) => {
    try {
      resolve(
        want === "best"
          ? { want, outcome: bestCompFills(input) }
          : { want, outcome: runRandom(input, Math.random) },
      );
    } catch (error) {
      reject(error instanceof Error ? error : new Error(String(error)));
    }
  });
}

const hasCatalog = (job: SearchJob): job is SearchJob<LoadedInput> => job.input.catalog !== null;

/**
 * The messages of one search. The worker keeps the catalog and the players it was sent last, so
 * each goes again only when it changed: both are large, and the players list keeps its identity
 * until a collection changes (it is memoised).
 */
function searchRequests(): (job: SearchJob<LoadedInput>, id: number) => RandomWorkerRequest[] {
  let sentCatalog: Catalog | null = null;
  let catalogToken = 0;
  let sentPlayers: readonly ModelPlayer[] | null = null;
  let playersToken = 0;
  return ({ want, input }, id) => {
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
    requests.push({ kind: "search", id, want, catalogToken, playersToken, search: packSearch(input) });
    return requests;
  };
}

function readReply(reply: RandomWorkerReply): WorkerReading<SearchAnswer> {
  if (reply.kind === "result")
    return { kind: "answer", id: reply.id, answer: { want: "random", outcome: reply.outcome } };
  if (reply.kind === "best")
    return { kind: "answer", id: reply.id, answer: { want: "best", outcome: reply.outcome } };
  return { kind: "failed", id: reply.id, message: reply.message };
}

const WRONG_ANSWER = "The search answered another question than it was asked.";

/**
 * Searches in a worker. Where no worker can run (no Worker support, its script fails to load, or
 * it refuses a message) the search runs on this thread instead: slower for the interface, same
 * result.
 */
export function createRandomSearcher(
  startWorker: (() => RandomWorkerPort) | null = defaultStarter(),
): RandomSearcher {
  const client = createWorkerClient<
    SearchJob<LoadedInput>,
    SearchAnswer,
    RandomWorkerRequest,
    RandomWorkerReply
  >({
    start: startWorker,
    onPage: onThisThread,
    requests: searchRequests(),
    read: readReply,
    stoppedMessage: "Random was stopped.",
  });
  // Without a catalog a search only explains what is missing: not worth starting a worker for.
  const run = (job: SearchJob) => (hasCatalog(job) ? client.run(job) : onThisThread(job));
  return {
    search: (input) =>
      run({ want: "random", input }).then((answer) => {
        if (answer.want !== "random") throw new Error(WRONG_ANSWER);
        return answer.outcome;
      }),
    best: (input) =>
      run({ want: "best", input }).then((answer) => {
        if (answer.want !== "best") throw new Error(WRONG_ANSWER);
        return answer.outcome;
      }),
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
