import { ModalDialog } from "../../shell/view/ModalDialog";
import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";

/** Asks before blocking: a block also ends the friendship and stops new requests. */
export function BlockConfirmation() {
  const labels = useAppStore((state) => selectDictionary(state));
  const target = useAppStore((state) => state.blockTarget);
  const busy = useAppStore((state) => state.sharingBusy);
  const close = useAppStore((state) => state.closeBlockConfirmation);
  const confirm = useAppStore((state) => state.confirmBlock);
  if (!target) return null;
  return (
    <ModalDialog className="block-confirmation" labelledBy="block-confirmation-title" onClose={close}>
      <p className="eyebrow">Block Riot account</p>
      <h2 id="block-confirmation-title">Block {target.displayName}?</h2>
      <p>
        They will be removed as a Dravolin friend and will not be able to send this Riot account new friend
        requests.
      </p>
      <div className="modal-actions friends-dialog-actions">
        <button type="button" className="button" onClick={close}>
          {labels.common.cancel}
        </button>
        <button
          type="button"
          className="button button--danger"
          disabled={busy}
          onClick={() => void confirm()}
        >
          {labels.common.block}
        </button>
      </div>
    </ModalDialog>
  );
}
