import type { SkinRecord } from "../../catalog/catalogTypes";
import type { StoreList } from "../../catalog/enrichment";
import { obtainable } from "../../catalog/skinQueries";
import { matchingTest, withinReachTest } from "./compModelMatching";
import { ownsChroma, ownsSelection, ownsSkin } from "./ownership";
import type { CompModel, ModelPlayer } from "./compModelTypes";

/** Whether the picker may offer a skin, and whether taking it means buying it. */
export interface SynergyVerdict {
  readonly mayShow: boolean;
  readonly needsAcquisition: boolean;
}

/** What the verdict reads besides the model: the slot's side of the filter bar. */
export interface VerdictContext {
  readonly selectedThemes: readonly string[];
  readonly selectedChromas: readonly string[];
  /** The slot has a mastery filter (its override, else the Mastery Level filter). */
  readonly slotHasMasteryFilter: boolean;
  /** Only lore or rarity narrow the list (no theme, chroma or slot mastery filter). */
  readonly narrowedOnly: boolean;
  readonly storeList: StoreList;
}

type VerdictSkin = Pick<SkinRecord, "id" | "championId" | "themes" | "chromas" | "commonChromas">;

/**
 * The synergy verdict for one skin in one slot: offered only when the comp stays completable
 * on a shared theme (or chosen chroma, or mastery) with this slot holding this champion.
 * Returns null when the slot is not an entry of the model, so the caller offers the skin as is.
 */
export function synergyVerdict(
  model: CompModel,
  context: VerdictContext,
  slotId: string,
  player: ModelPlayer,
  skin: VerdictSkin,
): SynergyVerdict | null {
  const entry = model.slotIds.indexOf(slotId);
  if (entry < 0) return null;
  const championId = skin.championId;
  const withinReach = model.withinReach;
  const owns = ownsSkin(player, skin);
  const canObtain = obtainable(player.ownedSkinIds, context.storeList, skin);
  const themesChosen = context.selectedThemes.length > 0;
  const chromasChosen = context.selectedChromas.length > 0;

  // Themes of the skin still in play.
  const candidateThemes = skin.themes.filter(
    (theme) =>
      (model.themes.has(theme) || (withinReach && model.withinReachThemes.has(theme))) &&
      (!themesChosen || context.selectedThemes.includes(theme)),
  );
  // The theme searches are the verdict's main cost; each runs only when a rule asks for it.
  let byOwnership: boolean | undefined;
  let withinReachTheme: boolean | undefined;
  const themeByOwnership = () =>
    (byOwnership ??=
      owns &&
      candidateThemes.some(
        (theme) =>
          model.themes.has(theme) &&
          matchingTest(model.themeCandidates.get(theme) ?? [], { entry, championId }),
      ));
  const themeWithinReach = () =>
    (withinReachTheme ??=
      withinReach &&
      canObtain &&
      candidateThemes.some(
        (theme) =>
          model.withinReachThemes.has(theme) &&
          withinReachTest(model.themeCandidatePairs.get(theme) ?? [], { entry, championId, owned: owns }),
      ));

  let chromaWithinReach = false;
  let chromaFits = true;
  if (chromasChosen) {
    const skinChromas = context.selectedChromas.filter((chroma) => skin.commonChromas.includes(chroma));
    const chromaByOwnership =
      owns &&
      skinChromas.some(
        (chroma) =>
          model.chromas.has(chroma) &&
          ownsChroma(player, skin, chroma) &&
          matchingTest(model.chromaCandidates.get(chroma) ?? [], { entry, championId }),
      );
    chromaWithinReach =
      withinReach &&
      canObtain &&
      skinChromas.some(
        (chroma) =>
          model.withinReachChromas.has(chroma) &&
          withinReachTest(model.chromaCandidatePairs.get(chroma) ?? [], {
            entry,
            championId,
            owned: owns && ownsChroma(player, skin, chroma),
          }),
      );
    chromaFits = chromaByOwnership || chromaWithinReach;
  }

  const masteryFits =
    !context.slotHasMasteryFilter ||
    matchingTest(model.masteryCandidates, { entry, championId }) ||
    (withinReach &&
      canObtain &&
      withinReachTest(model.masteryCandidatePairs, { entry, championId, owned: owns }));

  if (themesChosen && !themeByOwnership() && !themeWithinReach()) return HIDE;
  if (chromasChosen && !chromaFits) return HIDE;
  if (context.slotHasMasteryFilter && !masteryFits) return HIDE;
  if (context.narrowedOnly) return { mayShow: true, needsAcquisition: !owns && withinReach && canObtain };
  if (themesChosen || chromasChosen || context.slotHasMasteryFilter) {
    return {
      mayShow: true,
      needsAcquisition:
        (!owns && themeWithinReach()) ||
        (chromasChosen && !ownsSelection(player, skin, context.selectedChromas) && chromaWithinReach),
    };
  }
  if (!themeByOwnership() && !themeWithinReach()) return HIDE;
  return { mayShow: true, needsAcquisition: !owns && themeWithinReach() };
}

const HIDE: SynergyVerdict = { mayShow: false, needsAcquisition: false };
