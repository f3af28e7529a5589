import type { SummonerIdentity } from "./hostRecords";
import { dictionaryFor, type Dictionary } from "./i18n";
import { accountIdentity, summonerIdentity } from "./persistence/accountIdentity";
import type { LocalCollection } from "./persistence/accountState";
import type { ShellState } from "./shellState";
import { DEFAULT_ACCENT_THEME, isAccentTheme, type AccentTheme } from "./theme/accentThemes";

/** The summoner signed in to a running League client, else null. */
export function selectActiveSummoner(state: ShellState): SummonerIdentity | null {
  const status = state.clientStatus;
  return status?.is_running ? status.summoner : null;
}

/** The signed-in summoner's display name, or "". */
export function selectClientName(state: ShellState): string {
  return selectActiveSummoner(state)?.display_name ?? "";
}

/** The account identity of the signed-in summoner, or "". */
export function selectClientIdentity(state: ShellState): string {
  return summonerIdentity(selectActiveSummoner(state));
}

/** The account identity of the local collection, or "". */
export function selectCollectionIdentity(state: ShellState): string {
  return accountIdentity(state.localCollection);
}

/** The League client is signed in to another account than the one the local collection is from. */
export function selectAccountsDiffer(state: ShellState): boolean {
  const client = selectClientIdentity(state);
  const collection = selectCollectionIdentity(state);
  return client !== "" && collection !== "" && client !== collection;
}

/** A local collection is loaded and it belongs to the account signed in to the League client. */
export function selectCollectionReady(state: ShellState): boolean {
  const client = selectClientIdentity(state);
  return state.localCollection !== null && client !== "" && client === selectCollectionIdentity(state);
}

const ownerByCollection = new WeakMap<LocalCollection, SummonerIdentity>();

/** The collection's owner in the client's terms; one object per collection, so views can compare it. */
function collectionOwner(collection: LocalCollection): SummonerIdentity {
  let owner = ownerByCollection.get(collection);
  if (!owner) {
    owner = {
      summoner_id: collection.summonerId,
      puuid: collection.puuid,
      display_name: collection.displayName,
      game_name: collection.gameName,
      tag_line: collection.tagLine,
      profile_icon_id: collection.profileIconId,
    };
    ownerByCollection.set(collection, owner);
  }
  return owner;
}

/** Who the interface speaks for: the signed-in summoner, else the local collection's owner. */
export function selectEffectiveSummoner(state: ShellState): SummonerIdentity | null {
  const active = selectActiveSummoner(state);
  if (active) return active;
  return state.localCollection ? collectionOwner(state.localCollection) : null;
}

/** The labels for the chosen language. */
export function selectDictionary(state: ShellState): Dictionary {
  return dictionaryFor(state.preferences.language);
}

/** The accent theme in use; a value this version does not know draws as the default theme. */
export function selectAccentTheme(state: ShellState): AccentTheme {
  const theme = state.preferences.accentTheme;
  return isAccentTheme(theme) ? theme : DEFAULT_ACCENT_THEME;
}
