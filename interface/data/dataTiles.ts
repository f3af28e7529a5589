import type { Catalog } from "../catalog/catalogTypes";
import { isBaseSkin } from "../catalog/skinQueries";
import type { LastSyncError } from "../cloud/cloudSlice";
import type { LcuStatus } from "../shell/hostRecords";
import type { LocalCollection } from "../shell/persistence/accountState";

/** One metric of the Data tab: a small label over a bold value. */
export interface DataTile {
  readonly label: string;
  readonly value: string;
}

/** Everything the four tiles are read from. */
export interface DataTileInputs {
  readonly catalog: Pick<Catalog, "skins"> | null;
  readonly localCollection: Pick<LocalCollection, "ownedSkinIds" | "displayName"> | null;
  readonly clientStatus: LcuStatus | null;
  /** The signed-in summoner's display name, or "". */
  readonly clientName: string;
  readonly uploading: boolean;
  readonly lastSyncError: LastSyncError | null;
  readonly signedInToCloud: boolean;
  readonly connectionSettled: boolean;
}

/** Counts with the digit grouping of the user's locale. */
export type FormatCount = (count: number) => string;

const systemCount: FormatCount = (count) => new Intl.NumberFormat().format(count);

/**
 * How many of the catalog's skins the collection owns, out of all of them. Base skins are left
 * out of both: every player has them, so counting them would only blur the figure.
 */
export function collectionProgress(
  catalog: Pick<Catalog, "skins">,
  collection: Pick<LocalCollection, "ownedSkinIds">,
): { owned: number; total: number } {
  const ownedIds = new Set(collection.ownedSkinIds);
  let owned = 0;
  let total = 0;
  for (const skin of catalog.skins) {
    if (isBaseSkin(skin)) continue;
    total += 1;
    if (ownedIds.has(skin.id)) owned += 1;
  }
  return { owned, total };
}

function collectionValue(inputs: DataTileInputs, format: FormatCount): string {
  if (!inputs.catalog || !inputs.localCollection) return "Not synced";
  const { owned, total } = collectionProgress(inputs.catalog, inputs.localCollection);
  return `${format(owned)}/${format(total)}`;
}

function clientValue({ clientStatus, clientName }: DataTileInputs): string {
  if (!clientStatus) return "Checking";
  if (!clientStatus.is_running) return "Offline";
  return clientStatus.summoner ? `Connected (${clientName})` : "Connected, signed out";
}

function syncServiceValue(inputs: DataTileInputs): string {
  if (inputs.uploading) return "Syncing";
  if (inputs.lastSyncError) return "Last sync failed";
  if (inputs.signedInToCloud) return "Ready";
  if (inputs.connectionSettled) return "Offline";
  return "Connecting";
}

function riotAccountValue({ clientName, localCollection }: DataTileInputs): string {
  if (clientName !== "") return clientName;
  if (localCollection && localCollection.displayName !== "") return localCollection.displayName;
  return "No active account";
}

/** The Data tab's four tiles, in order. */
export function dataTiles(inputs: DataTileInputs, format: FormatCount = systemCount): readonly DataTile[] {
  return [
    { label: "Your collection", value: collectionValue(inputs, format) },
    { label: "Client", value: clientValue(inputs) },
    { label: "Sync service", value: syncServiceValue(inputs) },
    { label: "Riot account", value: riotAccountValue(inputs) },
  ];
}
