import { invoke } from "../host";
import type { UpdateOffer } from "./updateModel";

/**
 * The host's updater as the update flow uses it. Both calls reject with the host's message text.
 * A successful install never resolves in practice: the host ends the program inside the request
 * and starts the new version.
 */
export interface UpdateGateway {
  /** The newer release the update feed offers, or null when this build is current. */
  check(): Promise<UpdateOffer | null>;
  /** Downloads the offered package, verifies its signature and installs it. */
  downloadAndInstall(handle: number): Promise<void>;
}

export const hostUpdateGateway: UpdateGateway = {
  check: () => invoke("updater:check"),
  downloadAndInstall: async (handle) => {
    await invoke("updater:download_and_install", { handle });
  },
};
