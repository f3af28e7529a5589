import type { Catalog, SkinRecord } from "../../catalog/catalogTypes";
import { type LoreIndex, loreChampions } from "../../catalog/enrichment";
import { LANES, type Lane } from "../../catalog/lanes";
import { fitsLane, isBaseSkin } from "../../catalog/skinQueries";
import { type FilterRecord, slotMasteryFilter } from "./filterRecord";
import { masteryPasses, ownsSelection } from "./ownership";
import type { Player } from "./players";
import { skinSearchText } from "./searchText";
import type { SlotRecord } from "./slotRecord";
import { nameContains, nameKey } from "./nameMatch";

/** The synergy verdict on one skin for the slot's player: whether to offer it, and whether buying it is needed. */
export interface SkinVerdict {
  readonly mayShow: boolean;
  readonly needsAcquisition: boolean;
}

/**
 * The verdict for the picker's slot, or null when there is none to apply (no comp model, the
 * slot not part of it, or "Dravolinistic Only" off). The slot's skins are then shown on the
 * plain filters alone.
 */
export type SlotVerdict = ((skin: SkinRecord) => SkinVerdict) | null;

const SHOW_WITHOUT_ACQUISITION: SkinVerdict = { mayShow: true, needsAcquisition: false };

export interface Candidate {
  readonly skin: SkinRecord;
  readonly withinReachNeeded: boolean;
  /** What the player must acquire, for a within-reach candidate; "" otherwise. */
  readonly withinReachAcquisitionLabel: string;
}

export interface CandidateInput {
  readonly catalog: Pick<Catalog, "skins" | "skinById" | "championIdsByLane" | "lanesByChampionId">;
  readonly slots: readonly SlotRecord[];
  readonly slotId: string;
  readonly player: Player;
  readonly filters: FilterRecord;
  /** The stored "Lane Fit". */
  readonly laneFit: boolean;
  readonly loreIndex: LoreIndex | null;
  readonly verdict: SlotVerdict;
}

export interface CandidateList {
  /** What the picker shows: the skins that pass the filters and the verdict, in catalog order. */
  readonly candidates: readonly Candidate[];
  /** How many pass the filters alone (the verdict left aside). */
  readonly unfilteredCount: number;
}

/** The champions held by the other slots' picks. */
function championsPickedElsewhere(input: CandidateInput): Set<string> {
  const picked = new Set<string>();
  for (const slot of input.slots) {
    if (slot.id === input.slotId || slot.selectedSkinId === null) continue;
    const skin = input.catalog.skinById.get(slot.selectedSkinId);
    if (skin) picked.add(skin.championId);
  }
  return picked;
}

function acquisitionLabel(skin: SkinRecord, chosenChromas: readonly string[]): string {
  if (chosenChromas.length === 0) return skin.displayName;
  const chroma = chosenChromas.find((name) => skin.commonChromas.includes(name)) ?? chosenChromas[0];
  return `${skin.displayName} (${chroma})`;
}

/**
 * The skins a slot's player may take under the filters: the picker's list (with the verdict)
 * and the count of the list without it.
 */
export function candidateList(input: CandidateInput): CandidateList {
  const { catalog, slots, slotId, player, filters, verdict } = input;
  const position = slots.findIndex((slot) => slot.id === slotId);
  const slot = slots[position];
  if (!slot) return { candidates: [], unfilteredCount: 0 };

  // 1. What narrows.
  const query = filters.query.trim().toLowerCase();
  const championSet = new Set(
    slot.championLockId !== null ? [slot.championLockId] : filters.selectedChampionIds,
  );
  const championText = slot.championLockId !== null ? "" : nameKey(filters.championText);
  const masteryFilter = slotMasteryFilter(slot, filters);
  const pickedElsewhere = championsPickedElsewhere(input);
  const lore = loreChampions(input.loreIndex, filters.selectedLoreTags);
  const themes = filters.selectedThemes.length > 0 ? new Set(filters.selectedThemes) : null;
  const rarities = filters.selectedRarities.length > 0 ? new Set(filters.selectedRarities) : null;
  const chromas = filters.selectedChromas;
  const roleLane: Lane | null = filters.lane === "" ? null : filters.lane;

  // 2. Lore or rarity alone narrow the list without asking for a shared skin line.
  const narrowedOnly =
    (lore !== null || rarities !== null) && themes === null && chromas.length === 0 && masteryFilter === "";
  // 3. ... and then each slot keeps to champions of its own lane.
  const ownLane: Lane | null =
    narrowedOnly && roleLane === null && (input.laneFit || slot.requireFit)
      ? (LANES[position] ?? null)
      : null;

  const candidates: Candidate[] = [];
  let unfilteredCount = 0;
  for (const skin of catalog.skins) {
    // Filters that do not depend on the verdict first: they drop most skins cheaply.
    if (filters.excludeBase && isBaseSkin(skin)) continue;
    if (pickedElsewhere.has(skin.championId)) continue;
    if (
      championSet.size > 0
        ? !championSet.has(skin.championId)
        : championText !== "" && !nameContains(skin.championName, championText)
    ) {
      continue;
    }
    if (themes && !skin.themes.some((theme) => themes.has(theme))) continue;
    if (rarities && !rarities.has(skin.rarity)) continue;
    if (chromas.length > 0 && !chromas.some((name) => skin.commonChromas.includes(name))) continue;
    if (lore && !lore.has(skin.championId)) continue;
    if (roleLane && !fitsLane(catalog, skin, roleLane)) continue;
    if (ownLane && !fitsLane(catalog, skin, ownLane)) continue;
    if (!masteryPasses(player, skin, masteryFilter)) continue;
    if (query !== "" && !skinSearchText(skin, input.loreIndex).includes(query)) continue;

    // 4. and 5.: ownership, with the verdict and without it.
    const owned = ownsSelection(player, skin, chromas);
    const limited = player.ownedSkinIds !== null;
    if (!limited || owned) unfilteredCount += 1;
    const judged = verdict ? verdict(skin) : SHOW_WITHOUT_ACQUISITION;
    if (!judged.mayShow) continue;
    if (limited && !owned && !judged.needsAcquisition) continue;
    // 6.
    candidates.push({
      skin,
      withinReachNeeded: judged.needsAcquisition,
      withinReachAcquisitionLabel: judged.needsAcquisition ? acquisitionLabel(skin, chromas) : "",
    });
  }
  return { candidates, unfilteredCount };
}

/** The chosen chroma a picker card names: the first chosen one that is a common chroma of the skin. */
export function captionChroma(
  skin: Pick<SkinRecord, "commonChromas">,
  chosenChromas: readonly string[],
): string | null {
  return chosenChromas.find((name) => skin.commonChromas.includes(name)) ?? null;
}
