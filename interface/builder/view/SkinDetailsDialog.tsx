import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { selectBuilderWords, selectSlot, selectSlotPlayer } from "../builderSelectors";
import { skinDetails } from "../model/skinDetails";
import { ModalDialog } from "../../shell/view/ModalDialog";

/** What the slot's pick is: skin lines, owned chromas, mastery and the player's other skins of the champion. */
export function SkinDetailsDialog() {
  const slotId = useAppStore((state) => state.skinDetailsSlotId);
  const slot = useAppStore((state) => selectSlot(state, slotId));
  const player = useAppStore((state) => selectSlotPlayer(state, slotId));
  const catalog = useAppStore((state) => state.catalog);
  const words = useAppStore(selectBuilderWords);
  const skinLineLabel = useAppStore((state) => selectDictionary(state).filters.skinLine);
  const close = useAppStore((state) => state.closeSkinDetails);
  const skin = slot?.selectedSkinId != null ? catalog?.skinById.get(slot.selectedSkinId) : undefined;
  if (!slot || !player || !skin || !catalog) return null;
  const details = skinDetails(catalog, skin, slot.selectedSkinFormIndex, player);
  return (
    <ModalDialog className="details-dialog" labelledBy="details-title" onClose={close}>
      <p className="eyebrow">{details.playerName}</p>
      <p className="details-champion">{details.championName}</p>
      <h2 id="details-title">{details.skinName}</h2>
      <dl className="details-fields">
        <dt>{skinLineLabel}</dt>
        <dd>{details.skinLines}</dd>
        {details.chromas !== null && (
          <>
            <dt>{words.chroma}</dt>
            <dd>{details.chromas}</dd>
          </>
        )}
        <dt>{words.mastery}</dt>
        <dd>{details.mastery}</dd>
        <dt>Other Skins Owned For {details.championName}</dt>
        <dd>{details.otherSkins}</dd>
      </dl>
      <div className="modal-actions">
        <button type="button" className="button button--primary" onClick={close}>
          Close
        </button>
      </div>
    </ModalDialog>
  );
}
