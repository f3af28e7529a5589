import type { Catalog } from "../../catalog/catalogTypes";
import type { Player, PlayerKind } from "../model/players";

/** A player owning `count` random non-base skins, the base skins of those champions, ~30% of their chromas. */
export function generatedPlayer(
  catalog: Catalog,
  id: string,
  kind: PlayerKind,
  count: number,
  random: () => number,
): Player;

/** Five players and 20 friends' shared collections. */
export function generatedPlayers(
  catalog: Catalog,
  seed?: number,
  sizes?: readonly number[],
): { players: Player[]; friends: Player[] };

/** A store list of every non-legacy skin, so some skins are out of reach. */
export function storeListOf(catalog: Catalog): Set<number>;
