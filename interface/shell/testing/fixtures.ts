import type { LcuStatus, SummonerIdentity } from "../hostRecords";
import type { LocalCollection } from "../persistence/accountState";

export function collectionOf(puuid: string | null, fields: Partial<LocalCollection> = {}): LocalCollection {
  return {
    summonerId: 1001,
    puuid,
    gameName: "Ahri Main",
    tagLine: "EUW",
    profileIconId: 29,
    displayName: "Ahri Main#EUW",
    updatedAt: "2026-05-01T10:00:00.000Z",
    ownedSkinIds: [103001, 103002],
    ownedChromaIdsBySkinId: { "103002": [103010] },
    championMasteryLevels: { "103": 7 },
    ...fields,
  };
}

export function summonerOf(puuid: string | null, fields: Partial<SummonerIdentity> = {}): SummonerIdentity {
  return {
    summoner_id: 1001,
    puuid,
    display_name: "Ahri Main#EUW",
    game_name: "Ahri Main",
    tag_line: "EUW",
    profile_icon_id: 29,
    ...fields,
  };
}

export function runningStatus(
  summoner: SummonerIdentity | null,
  installDir = "C:\\Riot Games\\League of Legends",
): LcuStatus {
  return {
    is_running: true,
    port: 50123,
    install_dir: installDir,
    summoner,
    message: "League client lockfile found.",
    summoner_unknown: false,
  };
}

/** Stores a value as the interface would (JSON text). */
export function store(key: string, value: unknown): void {
  localStorage.setItem(key, JSON.stringify(value));
}

export function stored(key: string): unknown {
  const text = localStorage.getItem(key);
  return text === null ? undefined : (JSON.parse(text) as unknown);
}
