import { selectPlayers } from "../builder/builderSelectors";
import { packCatalog, packPlayers, packSearch, type PackedSearch } from "../builder/random/randomTransfer";
import { selectRandomInput } from "../builder/synergySelectors";
import type { CollectionSnapshot } from "../shell/hostRecords";
import type { LaunchContext } from "../shell/startup/launch";
import type { AppState } from "./appState";

/** What end-to-end tests may see and do in a page under WebDriver. */
export interface AutomationHandle {
  /** A plain summary of the state the cloud and catalog flows report on. */
  state(): Record<string, unknown>;
  /** Starts the cloud upload of a collection read, as a finished read does. */
  uploadCollection(snapshot: CollectionSnapshot, summary: string): Promise<void>;
  /**
   * What Random and "Best comp" would search now, packed as their worker receives it, so a test
   * can check an answer against its own exhaustive search, or a benchmark run the same search
   * outside the app. Null before the catalog arrives.
   */
  searchInput(): { catalog: string; players: string; search: PackedSearch } | null;
}

declare global {
  interface Window {
    __DRAVOLIN_AUTOMATION__?: AutomationHandle;
  }
}

/**
 * Under WebDriver only (the host allows automation only when DRAVOLIN_AUTOMATION=1, and the web
 * view then reports `navigator.webdriver`), end-to-end tests get a handle on flows the page does
 * not yet offer a control for. An ordinary launch defines nothing.
 */
export function exposeToAutomation({ store }: LaunchContext<AppState>): (() => void) | void {
  if (typeof navigator === "undefined" || navigator.webdriver !== true) return;
  window.__DRAVOLIN_AUTOMATION__ = {
    state: () => {
      const state = store.getState();
      return {
        statusMessage: state.statusMessage,
        toast: state.toast,
        cloudUser: state.cloudUser,
        connectionSettled: state.connectionSettled,
        uploading: state.uploading,
        syncCounter: state.syncCounter,
        lastSyncError: state.lastSyncError,
        storeListSize: state.storeList?.size ?? null,
        loreTags: state.loreIndex?.tags.map((tag) => tag.id) ?? null,
        catalogVersion: state.catalog?.version ?? null,
        collectionName: state.localCollection?.displayName ?? null,
        // The skin in each slot, null where none is picked.
        slotSkinIds: state.slots.map((slot) => slot.selectedSkinId),
        // The builder's players drawn from friends' collections, by name.
        sharedPlayers: selectPlayers(state)
          .filter((player) => player.kind === "shared")
          .map((player) => player.displayName),
      };
    },
    uploadCollection: (snapshot, summary) => store.getState().uploadCollection(snapshot, summary),
    searchInput: () => {
      const input = selectRandomInput(store.getState());
      if (!input.catalog) return null;
      return {
        catalog: packCatalog(input.catalog),
        players: packPlayers(input.players),
        search: packSearch(input),
      };
    },
  };
  return () => {
    delete window.__DRAVOLIN_AUTOMATION__;
  };
}
