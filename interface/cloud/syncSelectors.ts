import type { SlotRecord } from "../builder/model/slotRecord";
import {
  selectAccountsDiffer,
  selectActiveSummoner,
  selectClientIdentity,
  selectClientName,
  selectCollectionIdentity,
} from "../shell/selectors";
import type { AppState } from "../app/appState";

function slotInUse(slot: SlotRecord): boolean {
  return (
    slot.sourceId !== "" ||
    slot.selectedSkinId !== null ||
    slot.lockLane ||
    slot.requireFit ||
    slot.championLockId !== null
  );
}

/** The collection button's tooltip while the cloud cannot be reached. */
export const OFFLINE_TOOLTIP = "Dravolin is offline and keeps trying to connect.";

/** Whether the interface holds anything of an account that a sign-out must clear. */
export function selectHasState(state: AppState): boolean {
  return (
    state.accountIdentity !== "" ||
    state.localCollection !== null ||
    state.sharedCollections.length > 0 ||
    state.savedLoadouts.length > 0 ||
    state.slots.some(slotInUse) ||
    state.activeTab !== "builder"
  );
}

/** The local collection belongs to the account signed in to the client. */
export function selectCollectionReady(state: AppState): boolean {
  const client = selectClientIdentity(state);
  return state.localCollection !== null && client !== "" && client === selectCollectionIdentity(state);
}

/** A collection read could be asked for: someone is signed in, the cloud is reached, the catalog is in. */
export function selectCanRead(state: AppState): boolean {
  return selectActiveSummoner(state) !== null && state.cloudUser !== null && state.catalog !== null;
}

/** The header's collection button. */
export interface CollectionButton {
  /** What the button reads: its label, or while reading "Syncing" / "Loading". */
  readonly text: string;
  readonly reading: boolean;
  readonly enabled: boolean;
  /** Drawn to catch the eye: the client is signed in to another account than the collection's. */
  readonly attention: boolean;
  readonly tooltip: string;
}

function buttonTooltip(state: AppState): string {
  const status = state.clientStatus;
  if (status === null) return "Checking League client";
  if (!status.is_running) return status.message;
  if (state.cloudUser === null) {
    // After a failed sign-in the cloud is tried again by itself; "connecting" would never end.
    return state.connectionSettled ? OFFLINE_TOOLTIP : "Dravolin is connecting.";
  }
  if (selectActiveSummoner(state) === null)
    return "Sign in to the League client before loading a collection.";
  if (selectAccountsDiffer(state)) {
    return `League is signed in as ${selectClientName(state)}. Load Collection to switch the local collection to this Riot account.`;
  }
  return state.statusMessage;
}

export function selectCollectionButton(state: AppState): CollectionButton {
  const syncs = selectCollectionReady(state);
  const reading = state.readingCollection;
  return {
    text: reading ? (syncs ? "Syncing" : "Loading") : syncs ? "Sync Collection" : "Load Collection",
    reading,
    enabled: selectCanRead(state) && !reading,
    attention: selectAccountsDiffer(state),
    tooltip: buttonTooltip(state),
  };
}
