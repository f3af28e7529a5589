import type { ShellSlice } from "../shellState";

/** How long a toast stays after it was last set. */
export const TOAST_MS = 2400;

/** A toast that offers to undo what it reports stays long enough to reach its button. */
export const UNDO_TOAST_MS = 8000;

export type ToastKind = "success" | "error";

export interface Toast {
  readonly kind: ToastKind;
  readonly message: string;
  /** Takes back what the toast reports (its "Undo" button); the toast goes with it. */
  readonly undo?: () => void;
}

/** The one status line every flow reports to, and the short notice on top of the window. */
export interface StatusSlice {
  readonly statusMessage: string;
  readonly toast: Toast | null;
  setStatusMessage(message: string): void;
  /** Replaces any toast on screen and restarts its 2400 ms. */
  showToast(kind: ToastKind, message: string): void;
  /** A success toast with an "Undo" button that runs `undo` once, shown for 8000 ms. */
  showUndoToast(message: string, undo: () => void): void;
  /** Removes the toast on screen. */
  dismissToast(): void;
}

export const createStatusSlice: ShellSlice<StatusSlice> = (set) => {
  let removal: ReturnType<typeof setTimeout> | undefined;
  function show(toast: Toast, forMs: number) {
    clearTimeout(removal);
    set({ toast });
    removal = setTimeout(() => {
      removal = undefined;
      set({ toast: null });
    }, forMs);
  }
  function dismiss() {
    clearTimeout(removal);
    removal = undefined;
    set({ toast: null });
  }
  return {
    statusMessage: "Idle",
    toast: null,
    setStatusMessage: (message) => set({ statusMessage: message }),
    showToast: (kind, message) => show({ kind, message }, TOAST_MS),
    showUndoToast: (message, undo) => {
      const toast: Toast = {
        kind: "success",
        message,
        undo: () => {
          dismiss();
          undo();
        },
      };
      show(toast, UNDO_TOAST_MS);
    },
    dismissToast: () => dismiss(),
  };
};
