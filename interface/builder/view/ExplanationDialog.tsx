import { ModalDialog } from "../../shell/view/ModalDialog";

/** What "Dravolinistic Only" does, opened from its "?" button. */
export function ExplanationDialog({ onClose }: { onClose(): void }) {
  return (
    <ModalDialog className="explanation-dialog" labelledBy="explanation-title" onClose={onClose}>
      <p className="eyebrow">Dravolinistic Only</p>
      <h2 id="explanation-title">Shared skin line checks</h2>
      <p>
        While checked, only Skin lines each assigned player owns at least one skin for will be displayed.
        While this extra filter is enabled, several followup toggles/functions become available:
      </p>
      <ul>
        <li>The Random button will identify a possible team comp.</li>
        <li>If Lane Fit is enabled, Random will choose champions considered playable in the active lanes.</li>
        <li>
          If Lock Lanes is enabled, players are guaranteed to stay in the role they are currently assigned. If
          disabled, Random may shuffle players around.
        </li>
        <li>
          If Within Reach is enabled, Random will identify almost possible team comps, where exactly one
          player would have to buy, or be gifted, a skin in order to make the team comp possible.
        </li>
      </ul>
      <div className="modal-actions">
        <button type="button" className="button button--primary" onClick={onClose}>
          Got it
        </button>
      </div>
    </ModalDialog>
  );
}
