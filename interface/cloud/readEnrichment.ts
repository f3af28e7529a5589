import { loreIndexFrom, storeListFrom } from "../catalog/enrichment";
import type { AppStore } from "../app/appState";
import type { CloudGateway } from "./cloudGateway";

/**
 * Reads the store list and the lore index once per launch. The documents are readable only by a
 * signed-in user, so the reads start when the first cloud user arrives. A failed read leaves
 * the value absent and shows nothing: the builder then counts every skin as within reach and
 * offers no lore tags.
 */
export function readEnrichmentOnce(
  store: AppStore,
  gateway: CloudGateway,
  isCurrent: () => boolean,
): () => void {
  let started = false;

  function start() {
    if (started || !store.getState().cloudUser) return;
    started = true;
    unsubscribe();
    void gateway.readDocument("meta/storeSkinCatalog").then((result) => {
      if (result.ok && isCurrent())
        store.getState().setEnrichment({ storeList: storeListFrom(result.value ?? undefined) });
    });
    void gateway.readDocument("meta/championLoreIndex").then((result) => {
      if (result.ok && isCurrent())
        store.getState().setEnrichment({ loreIndex: loreIndexFrom(result.value ?? undefined) });
    });
  }

  const unsubscribe = store.subscribe(start);
  start();
  return unsubscribe;
}
