import { useEffect, useRef } from "react";
import { useShellStore } from "../storeContext";
import "./update.css";
import { dialogNotes, dialogTitle } from "./updateModel";

/**
 * The offered update, above everything else. Clicking beside it does nothing: the user answers
 * with "Later" or "Update".
 */
export function UpdateDialog() {
  const update = useShellStore((state) => state.update);
  const dismiss = useShellStore((state) => state.dismissUpdate);
  const install = useShellStore((state) => state.installUpdate);
  const dialog = useRef<HTMLDivElement>(null);
  const open = update.phase !== "none";
  // Keyboard users land in the dialog when it opens.
  useEffect(() => {
    if (open) dialog.current?.focus();
  }, [open]);
  if (update.phase === "none") return null;
  const installing = update.phase === "installing";
  return (
    <div className="update-backdrop">
      <div
        ref={dialog}
        tabIndex={-1}
        className="update-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="update-dialog-title"
        aria-describedby="update-dialog-notes"
      >
        <p className="eyebrow">Update Available</p>
        <h2 id="update-dialog-title" className="update-dialog__title">
          {dialogTitle(update.offer)}
        </h2>
        <p id="update-dialog-notes" className="update-dialog__notes">
          {dialogNotes(update.offer)}
        </p>
        <div className="update-dialog__actions">
          <button type="button" className="button" disabled={installing} onClick={dismiss}>
            Later
          </button>
          <button
            type="button"
            className="button button--primary"
            disabled={installing}
            onClick={() => void install()}
          >
            {installing ? "Installing..." : "Update"}
          </button>
        </div>
      </div>
    </div>
  );
}
