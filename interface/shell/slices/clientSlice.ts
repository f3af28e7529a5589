import { installStatusFromClient, type InstallLocationStatus, type LcuStatus } from "../hostRecords";
import type { AppSlice } from "../store";

/** What the host last said about the League client and the install folder. */
export interface ClientSlice {
  /** null until the first answer arrives. */
  readonly clientStatus: LcuStatus | null;
  /** null until the first answer arrives. */
  readonly installStatus: InstallLocationStatus | null;
  /** Takes a client status; a running client's folder also becomes the install folder. */
  applyClientStatus(status: LcuStatus): void;
  setInstallStatus(status: InstallLocationStatus): void;
}

export const createClientSlice: AppSlice<ClientSlice> = (set) => ({
  clientStatus: null,
  installStatus: null,
  applyClientStatus: (status) => {
    const install = installStatusFromClient(status);
    set(install ? { clientStatus: status, installStatus: install } : { clientStatus: status });
  },
  setInstallStatus: (status) => set({ installStatus: status }),
});
