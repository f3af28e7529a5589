import { useEffect, useRef } from "react";
import { useAppStore } from "../../app/useAppStore";
import { ModalDialog } from "../../shell/view/ModalDialog";

/** Names the comp being saved; the name is optional. */
export function SaveDialog() {
  const name = useAppStore((state) => state.saveName);
  const setSaveName = useAppStore((state) => state.setSaveName);
  const cancelSave = useAppStore((state) => state.cancelSave);
  const submitSave = useAppStore((state) => state.submitSave);
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => field.current?.focus(), []);
  return (
    <ModalDialog
      className="save-dialog"
      labelledBy="save-dialog-title"
      onClose={cancelSave}
      closeOnOutsideClick={false}
    >
      <form
        onSubmit={(event) => {
          event.preventDefault();
          submitSave();
        }}
      >
        <p className="eyebrow">Save builder</p>
        <h2 id="save-dialog-title">Name this comp</h2>
        <label className="field-label" htmlFor="save-dialog-name">
          Name
        </label>
        <input
          ref={field}
          id="save-dialog-name"
          className="field-input"
          type="text"
          placeholder="Optional name"
          autoComplete="off"
          value={name}
          onChange={(event) => setSaveName(event.currentTarget.value)}
        />
        <div className="modal-actions">
          <button type="button" className="button" onClick={cancelSave}>
            Cancel
          </button>
          <button type="submit" className="button button--primary">
            Save
          </button>
        </div>
      </form>
    </ModalDialog>
  );
}
