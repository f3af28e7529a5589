import type { AppSlice } from "../store";

/** How long a toast stays after it was last set. */
export const TOAST_MS = 2400;

export type ToastKind = "success" | "error";

export interface Toast {
  readonly kind: ToastKind;
  readonly message: string;
}

/** The one status line every flow reports to, and the short notice on top of the window. */
export interface StatusSlice {
  readonly statusMessage: string;
  readonly toast: Toast | null;
  setStatusMessage(message: string): void;
  /** Replaces any toast on screen and restarts its 2400 ms. */
  showToast(kind: ToastKind, message: string): void;
}

export const createStatusSlice: AppSlice<StatusSlice> = (set) => {
  let removal: ReturnType<typeof setTimeout> | undefined;
  return {
    statusMessage: "Idle",
    toast: null,
    setStatusMessage: (message) => set({ statusMessage: message }),
    showToast: (kind, message) => {
      clearTimeout(removal);
      const toast: Toast = { kind, message };
      set({ toast });
      removal = setTimeout(() => {
        removal = undefined;
        set({ toast: null });
      }, TOAST_MS);
    },
  };
};
