import type { FormRecord } from "./catalogTypes";
import { asArray, asInteger, asObject, asText } from "./jsonShape";
import { SKINS_PER_CHAMPION } from "./skinIds";

export interface FormChampion {
  key: number;
  /** The remote load-screen URL of this champion's skin number `num`. */
  loadScreenUrl(num: number): string;
}

// Shared by the thousands of skins without stages; the catalog is never changed after the build.
const NO_FORMS: readonly FormRecord[] = [];

/**
 * The stages of a tiered or quest skin (e.g. "Indie", "Rising Star", "Superstar").
 * An ordinary skin, or one whose quest info lists a single tier, has none.
 */
export function formsOf(skinEntry: unknown, champion: FormChampion): readonly FormRecord[] {
  const entry = asObject(skinEntry);
  const questInfo = asObject(entry?.questSkinInfo);
  const tiers = asArray(questInfo?.tiers);
  if (tiers.length < 2) return NO_FORMS;

  const baseName = asText(questInfo?.name)?.trim() || (asText(entry?.name) ?? "");
  const forms: FormRecord[] = [];
  for (const item of tiers) {
    const tier = asObject(item);
    const id = asInteger(tier?.id);
    const name = asText(tier?.name);
    if (id === undefined || !name) continue;
    const num = id - champion.key * SKINS_PER_CHAMPION;
    forms.push({
      id,
      num,
      name,
      shortName: shortNameOf(tier, name, baseName),
      loadScreenUrl: champion.loadScreenUrl(num),
      loadScreenPath: asText(tier?.loadScreenPath) || null,
    });
  }
  return forms;
}

function shortNameOf(tier: ReturnType<typeof asObject>, name: string, baseName: string): string {
  const own = asText(tier?.shortName)?.trim();
  if (own) return own;
  return name.replace(baseName, "").trim() || name;
}
