import type { CollectionSnapshot } from "../../shell/hostRecords";
import type { LocalCollection } from "../../shell/persistence/accountState";

/** The collection the interface keeps from a snapshot the League client gave at `readAt`. */
export function collectionFromSnapshot(snapshot: CollectionSnapshot, readAt: Date): LocalCollection {
  const { summoner } = snapshot;
  return {
    summonerId: summoner.summoner_id,
    puuid: summoner.puuid,
    gameName: summoner.game_name,
    tagLine: summoner.tag_line,
    profileIconId: summoner.profile_icon_id,
    displayName: summoner.display_name,
    updatedAt: readAt.toISOString(),
    ownedSkinIds: snapshot.owned_skin_ids,
    ownedChromaIdsBySkinId: snapshot.owned_chroma_ids_by_skin_id,
    championMasteryLevels: snapshot.champion_mastery_levels,
  };
}

/**
 * The one-line account of a read, e.g. "Updated 1,204 skins and 72 mastery records for
 * Kestrel Vale#EUW, with chromas on 88 skins". Skin counts use `formatCount` (the interface
 * language's digit grouping); the mastery count is written plainly.
 */
export function collectionSummary(
  snapshot: CollectionSnapshot,
  formatCount: (count: number) => string,
): string {
  const skins = formatCount(snapshot.owned_skin_ids.length);
  const mastery = Object.keys(snapshot.champion_mastery_levels).length;
  const summary = `Updated ${skins} skins and ${mastery} mastery records for ${snapshot.summoner.display_name}`;
  const withChromas = Object.values(snapshot.owned_chroma_ids_by_skin_id).filter(
    (ids) => ids.length > 0,
  ).length;
  return withChromas > 0 ? `${summary}, with chromas on ${formatCount(withChromas)} skins` : summary;
}
