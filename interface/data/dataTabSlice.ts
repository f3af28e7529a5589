import { writeTextToClipboard } from "../shell/platform/clipboard";
import { syncErrorClipboardText } from "./syncErrorText";
import type { AppSlice } from "../app/appState";

/** What the Data tab does besides showing figures. */
export interface DataTabSlice {
  /** Copies the last sync error, with its time, for a bug report. */
  copyLastSyncError(): Promise<void>;
}

export const createDataTabSlice: AppSlice<DataTabSlice> = (_set, get) => ({
  copyLastSyncError: async () => {
    const error = get().lastSyncError;
    if (!error) return;
    const copied = await writeTextToClipboard(syncErrorClipboardText(error));
    if (copied.ok) get().showToast("success", "Cloud error copied");
    else get().showToast("error", copied.message !== "" ? copied.message : "Copy failed");
  },
});
