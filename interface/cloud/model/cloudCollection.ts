import type { SummonerIdentity } from "../../shell/hostRecords";
import type { LocalCollection } from "../../shell/persistence/accountState";
import type { CloudDocument } from "../cloudGateway";

function numbers(value: unknown): number[] {
  return Array.isArray(value)
    ? value.filter((item): item is number => typeof item === "number" && Number.isFinite(item))
    : [];
}

function record(value: unknown): Readonly<Record<string, unknown>> {
  return typeof value === "object" && value !== null && !Array.isArray(value)
    ? (value as Record<string, unknown>)
    : {};
}

/** Skin id → chroma ids, numbers only; skins left without chromas are dropped. */
export function chromaMapFrom(value: unknown): Record<string, number[]> {
  const result: Record<string, number[]> = {};
  for (const [skinId, list] of Object.entries(record(value))) {
    const ids = numbers(list);
    if (ids.length > 0) result[skinId] = ids;
  }
  return result;
}

/** Champion key → mastery level, for entries whose level is a number. */
export function masteryMapFrom(value: unknown): Record<string, number> {
  const result: Record<string, number> = {};
  for (const [championKey, level] of Object.entries(record(value))) {
    if (typeof level === "number" && Number.isFinite(level)) result[championKey] = level;
  }
  return result;
}

function nonEmptyText(value: unknown): string | undefined {
  return typeof value === "string" && value !== "" ? value : undefined;
}

/** A document belongs to the cloud user when it exists and names that user as its owner. */
export function ownedBy(document: CloudDocument | null, uid: string): document is CloudDocument {
  return document !== null && document.ownerUid === uid;
}

/**
 * The account's own cloud collection as a local collection: the ids come from the signed-in
 * summoner, the rest from the document, falling back to the summoner's fields.
 */
export function collectionFromCloud(
  summoner: SummonerIdentity,
  document: CloudDocument,
  now: Date,
): LocalCollection {
  const profileIconId = document.profileIconId;
  return {
    summonerId: summoner.summoner_id,
    puuid: summoner.puuid,
    gameName: nonEmptyText(document.gameName) ?? nonEmptyText(summoner.game_name) ?? null,
    tagLine: nonEmptyText(document.tagLine) ?? nonEmptyText(summoner.tag_line) ?? null,
    profileIconId:
      typeof profileIconId === "number" && Number.isFinite(profileIconId)
        ? profileIconId
        : summoner.profile_icon_id,
    displayName: nonEmptyText(document.riotDisplayName) ?? summoner.display_name,
    updatedAt: nonEmptyText(document.syncedAt) ?? nonEmptyText(document.updatedAt) ?? now.toISOString(),
    ownedSkinIds: numbers(document.ownedSkinIds),
    ownedChromaIdsBySkinId: chromaMapFrom(document.ownedChromaIdsBySkinId),
    championMasteryLevels: masteryMapFrom(document.championMasteryLevels),
  };
}
