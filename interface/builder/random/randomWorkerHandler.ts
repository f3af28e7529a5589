import type { Catalog } from "../../catalog/catalogTypes";
import { bestCompFills } from "../model/bestCompFill";
import { runRandom } from "../model/random";
import type { RandomSource } from "../model/randomShuffle";
import type { ModelPlayer } from "../model/compModelTypes";
import type { RandomInput } from "../model/randomTypes";
import { unpackCatalog, unpackPlayers, unpackSearch } from "./randomTransfer";
import type { RandomWorkerReply, RandomWorkerRequest, SearchKind } from "./randomWorkerProtocol";

function answer(want: SearchKind, id: number, input: RandomInput, random: RandomSource): RandomWorkerReply {
  return want === "best"
    ? { kind: "best", id, outcome: bestCompFills(input) }
    : { kind: "result", id, outcome: runRandom(input, random) };
}

/**
 * The worker's side: holds the latest catalog and players and answers each search with Random's
 * outcome, or with the best comps.
 */
export function randomWorkerHandler(
  reply: (message: RandomWorkerReply) => void,
  random: RandomSource = Math.random,
): (request: RandomWorkerRequest) => void {
  let held: { readonly token: number; readonly catalog: Catalog } | null = null;
  let players: { readonly token: number; readonly players: readonly ModelPlayer[] } | null = null;
  return (request) => {
    if (request.kind === "catalog") {
      held = { token: request.token, catalog: unpackCatalog(request.catalog) };
      return;
    }
    if (request.kind === "players") {
      players = { token: request.token, players: unpackPlayers(request.players) };
      return;
    }
    if (!held || held.token !== request.catalogToken) {
      reply({ kind: "error", id: request.id, message: "The catalog for this search has not arrived." });
      return;
    }
    if (!players || players.token !== request.playersToken) {
      reply({ kind: "error", id: request.id, message: "The players for this search have not arrived." });
      return;
    }
    try {
      const input = unpackSearch(request.search, held.catalog, players.players);
      reply(answer(request.want, request.id, input, random));
    } catch (error) {
      reply({
        kind: "error",
        id: request.id,
        message: error instanceof Error ? error.message : String(error),
      });
    }
  };
}
