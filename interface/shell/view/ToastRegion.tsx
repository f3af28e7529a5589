import { useShellStore } from "../storeContext";

/**
 * The toast's live region stays in the page even when empty, so screen readers announce each
 * new toast as it appears.
 */
export function ToastRegion() {
  const toast = useShellStore((state) => state.toast);
  return (
    <div className="toast-region" role="status" aria-live="polite">
      {toast && (
        <div className={`toast toast--${toast.kind}`}>
          <span className="toast-mark">{toast.kind === "success" ? "OK" : "!"}</span>
          <strong className="toast-message">{toast.message}</strong>
          {toast.undo && (
            <button type="button" className="button toast-action" onClick={toast.undo}>
              Undo
            </button>
          )}
        </div>
      )}
    </div>
  );
}
