import { chromaMapFrom, masteryMapFrom } from "./cloudCollection";

/** A friend's synced collection as the cloud shares it; each becomes a builder player. */
export interface SharedCollection {
  readonly id: string;
  readonly accountKey: string;
  readonly ownerUid: string;
  readonly displayName: string;
  readonly ownedSkinIds: readonly number[];
  readonly ownedChromaIdsBySkinId: Readonly<Record<string, readonly number[]>>;
  readonly championMasteryLevels: Readonly<Record<string, number>>;
  readonly syncedAt: string | null;
}

function text(value: unknown, fallback: string): string {
  return typeof value === "string" ? value : fallback;
}

/** The `collections` of a `loadVisibleCollections` answer, sorted by name; non-objects dropped. */
export function sharedCollectionsFrom(answer: unknown): SharedCollection[] {
  const list = (answer as { collections?: unknown } | null)?.collections;
  if (!Array.isArray(list)) return [];
  return (
    list
      .filter(
        (item): item is Record<string, unknown> =>
          typeof item === "object" && item !== null && !Array.isArray(item),
      )
      .map((item) => {
        const accountKey = text(item.accountKey, "");
        return {
          id: text(item.id, `shared:${accountKey}`),
          accountKey,
          ownerUid: text(item.ownerUid, ""),
          displayName: text(item.displayName, "Shared collection"),
          ownedSkinIds: Array.isArray(item.ownedSkinIds)
            ? item.ownedSkinIds.filter((id): id is number => typeof id === "number" && Number.isFinite(id))
            : [],
          ownedChromaIdsBySkinId: chromaMapFrom(item.ownedChromaIdsBySkinId),
          championMasteryLevels: masteryMapFrom(item.championMasteryLevels),
          syncedAt: typeof item.syncedAt === "string" ? item.syncedAt : null,
        };
      })
      // Locale-aware, like every list the user sees.
      .sort((a, b) => a.displayName.localeCompare(b.displayName))
  );
}
