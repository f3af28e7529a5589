import { holdClientStatus } from "../clientStatusHold";
import { installStatusFromClient, type InstallLocationStatus, type LcuStatus } from "../hostRecords";
import type { ShellSlice } from "../shellState";

/** What the host last said about the League client and the install folder. */
export interface ClientSlice {
  /** null until the first answer arrives. */
  readonly clientStatus: LcuStatus | null;
  /** Answers in a row that could not tell who is signed in (see clientStatusHold). */
  readonly uncertainClientAnswers: number;
  /** null until the first answer arrives. */
  readonly installStatus: InstallLocationStatus | null;
  /**
   * Takes a client status; a running client's folder also becomes the install folder. An answer
   * that could not read the summoner is held back once while a summoner is known.
   */
  applyClientStatus(status: LcuStatus): void;
  setInstallStatus(status: InstallLocationStatus): void;
}

export const createClientSlice: ShellSlice<ClientSlice> = (set, get) => ({
  clientStatus: null,
  uncertainClientAnswers: 0,
  installStatus: null,
  applyClientStatus: (answer) => {
    const before = get();
    const held = holdClientStatus(
      { status: before.clientStatus, uncertainInARow: before.uncertainClientAnswers },
      answer,
    );
    if (held.status === before.clientStatus) {
      set({ uncertainClientAnswers: held.uncertainInARow });
      return;
    }
    const status = held.status ?? answer;
    const install = installStatusFromClient(status);
    set({
      clientStatus: status,
      uncertainClientAnswers: held.uncertainInARow,
      ...(install ? { installStatus: install } : {}),
    });
  },
  setInstallStatus: (status) => set({ installStatus: status }),
});
