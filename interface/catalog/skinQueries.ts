import type { Catalog, ChampionRecord, FormRecord, SkinRecord } from "./catalogTypes";
import { LANES, type Lane } from "./lanes";

/**
 * Whether a skin counts as the champion's default look. Every builder rule asks this rather
 * than the skins file's flag, so a skin shown under the champion's own name is treated as base.
 */
export function isBaseSkin(skin: Pick<SkinRecord, "num" | "displayName" | "championName">): boolean {
  return skin.num === 0 || skin.displayName === skin.championName;
}

/** Which form of a tiered skin to show, or undefined for a skin without a choice of forms. */
export function formIndex(skin: Pick<SkinRecord, "forms">, requested?: number | null): number | undefined {
  const count = skin.forms.length;
  if (count < 2) return undefined;
  if (typeof requested !== "number" || !Number.isFinite(requested)) return 0;
  return Math.min(count - 1, Math.max(0, Math.trunc(requested)));
}

/** The selected form of a tiered skin, or undefined when the skin has no forms to choose from. */
export function formAt(skin: Pick<SkinRecord, "forms">, requested?: number | null): FormRecord | undefined {
  const index = formIndex(skin, requested);
  return index === undefined ? undefined : skin.forms[index];
}

/** The name shown for a skin in the chosen form. */
export function shownName(
  skin: Pick<SkinRecord, "forms" | "displayName">,
  requested?: number | null,
): string {
  return formAt(skin, requested)?.name ?? skin.displayName;
}

function hasLaneData(catalog: Pick<Catalog, "championIdsByLane">): boolean {
  return LANES.some((lane) => catalog.championIdsByLane[lane].length > 0);
}

/**
 * The lanes the builder offers a champion in. Without any lane data at all nothing is known,
 * so every champion may go everywhere; with lane data, an unlisted champion fits no lane.
 */
export function builderLanes(
  catalog: Pick<Catalog, "championIdsByLane">,
  champion: Pick<ChampionRecord, "lanes">,
): readonly Lane[] {
  if (champion.lanes.length > 0) return champion.lanes;
  return hasLaneData(catalog) ? [] : LANES;
}

/** Whether a skin may fill a lane; a lane nobody is listed for restricts nothing. */
export function fitsLane(
  catalog: Pick<Catalog, "championIdsByLane" | "lanesByChampionId">,
  skin: Pick<SkinRecord, "championId">,
  lane?: Lane | null,
): boolean {
  if (!lane) return true;
  if (catalog.championIdsByLane[lane].length === 0) return true;
  return catalog.lanesByChampionId.get(skin.championId)?.includes(lane) ?? false;
}

/**
 * How many of the catalog's non-base skins a player owns. `ownedSkinIds` null stands for the
 * player who owns everything.
 */
export function collectionCount(
  catalog: Pick<Catalog, "skins">,
  ownedSkinIds: ReadonlySet<number> | null,
): number {
  let count = 0;
  for (const skin of catalog.skins) {
    if (!isBaseSkin(skin) && (ownedSkinIds === null || ownedSkinIds.has(skin.id))) count += 1;
  }
  return count;
}

/**
 * Whether a player can have a skin: owned already, or on sale. Without a store list every
 * skin is taken to be on sale.
 */
export function obtainable(
  ownedSkinIds: ReadonlySet<number> | null,
  storeSkinIds: ReadonlySet<number> | null,
  skin: Pick<SkinRecord, "id">,
): boolean {
  if (ownedSkinIds === null || ownedSkinIds.has(skin.id)) return true;
  return storeSkinIds === null || storeSkinIds.has(skin.id);
}
