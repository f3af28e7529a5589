import type { Catalog } from "../../../catalog/catalogTypes";
import { isBaseSkin } from "../../../catalog/skinQueries";
import type { ModelFilters } from "../compModelTypes";
import { randomTargets } from "../randomTargets";
import { rarityPoints, roundHalfUp } from "../rating";

/**
 * Test-only: the best score of five "All Skins" slots where any champion may take any slot and
 * nobody has mastery, counted line by line without any search: a line's best comp is 50 for
 * synergy plus its five champions of the highest rarity points, each at its best skin.
 */
export function lineTopFiveBest(catalog: Catalog, filters: ModelFilters, hideLegacy: boolean): number {
  let best = -1;
  for (const target of randomTargets("skin", catalog, null, filters, hideLegacy)) {
    const byChampion = new Map<string, number>();
    for (const skin of catalog.skins) {
      if (isBaseSkin(skin) || !skin.themes.includes(target.id)) continue;
      const points = rarityPoints(skin, skin.forms.length - 1);
      byChampion.set(skin.championId, Math.max(points, byChampion.get(skin.championId) ?? 0));
    }
    if (byChampion.size < 5) continue;
    const five = [...byChampion.values()].sort((a, b) => b - a).slice(0, 5);
    best = Math.max(best, roundHalfUp(50 + five.reduce((sum, points) => sum + points, 0)));
  }
  return best;
}
