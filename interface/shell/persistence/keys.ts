/** Every storage key the interface reads or writes. All values are JSON text. */
export const STORAGE_KEYS = {
  accountStatePrefix: "dravolin:riot-account-state:v1",
  legacyCollection: "dravolin:local-collection:v1",
  legacyLoadout: "dravolin:loadout:v1",
  legacySavedLoadouts: "dravolin:saved-loadouts:v1",
  laneFit: "dravolin:lane-fit:v1",
  randomMode: "dravolin:random-mode:v1",
  dravolinRatingEnabled: "dravolin:dravolin-rating-enabled:v1",
  hideLegacyFromRandom: "dravolin:hide-legacy-from-random:v1",
  showMastery: "dravolin:show-mastery:v1",
  colorMode: "dravolin:color-mode:v1",
  accentTheme: "dravolin:accent-theme:v1",
  appLanguage: "dravolin:app-language:v1",
  autoSyncOnClientDiscovery: "dravolin:auto-sync-on-client-discovery:v1",
  collectionSyncAttempt: "dravolin:collection-sync-attempt:v1",
  /** An earlier catalog cache; only ever removed. */
  oldCatalogCache: "dravolin:data-dragon-catalog:v1",
} as const;

/** The key of one account's record; the identity is percent-encoded as a URI component. */
export function accountStateKey(identity: string): string {
  return `${STORAGE_KEYS.accountStatePrefix}:${encodeURIComponent(identity)}`;
}
