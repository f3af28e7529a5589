import { errorText } from "../host";
import type { IsCurrent } from "../latestAnswer";
import type { ShellSlice } from "../shellState";
import type { UpdateGateway } from "./updateGateway";
import {
  installFailedStatus,
  installingStatus,
  NO_UPDATE,
  UPDATE_FAILED_TOAST,
  updateCheckFailedStatus,
  updateReadyStatus,
  type UpdateState,
} from "./updateModel";

export interface UpdateSlice {
  readonly update: UpdateState;
  /**
   * Asks the host once for a newer release: an offer opens the dialog, a failure only sets the
   * status message. Answers arriving after the shell has gone (`isCurrent` false) are dropped.
   */
  checkForUpdate(isCurrent: IsCurrent): Promise<void>;
  /** "Later": closes the dialog; the offer does not come back during this launch. */
  dismissUpdate(): void;
  /** "Update": installs the offered release; a failure leaves the dialog open to try again. */
  installUpdate(): Promise<void>;
}

export const createUpdateSlice =
  (updater: () => UpdateGateway): ShellSlice<UpdateSlice> =>
  (set, get) => ({
    update: NO_UPDATE,
    checkForUpdate: async (isCurrent) => {
      let offer;
      try {
        offer = await updater().check();
      } catch (error) {
        if (isCurrent()) get().setStatusMessage(updateCheckFailedStatus(errorText(error)));
        return;
      }
      if (!isCurrent() || offer === null) return;
      set({ update: { phase: "offered", offer } });
      get().setStatusMessage(updateReadyStatus(offer.version));
    },
    dismissUpdate: () => {
      if (get().update.phase === "offered") set({ update: NO_UPDATE });
    },
    installUpdate: async () => {
      const current = get().update;
      if (current.phase !== "offered") return;
      const { offer } = current;
      set({ update: { phase: "installing", offer } });
      get().setStatusMessage(installingStatus(offer.version));
      try {
        await updater().downloadAndInstall(offer.handle);
      } catch (error) {
        set({ update: { phase: "offered", offer } });
        get().setStatusMessage(installFailedStatus(errorText(error)));
        get().showToast("error", UPDATE_FAILED_TOAST);
      }
    },
  });
