import type { ProofSource } from "../../cloud/claimOwnAccount";
import type { CloudGateway } from "../../cloud/cloudGateway";
import type { UpdateGateway } from "../../shell/update/updateGateway";
import type { AppStore } from "../appState";
import { createAppStore } from "../createAppStore";
import { readStoredState } from "../storedState";

/** What a test store may be given instead of the run's own outside systems. */
export interface TestStoreOptions {
  readonly cloud?: CloudGateway;
  readonly updater?: UpdateGateway;
  readonly proof?: ProofSource;
}

/** A store started from whatever is in storage now, as a launch would, with the given stand-ins. */
export function storeFromStorage({ cloud, updater, proof }: TestStoreOptions = {}): AppStore {
  return createAppStore(
    readStoredState(),
    cloud ? () => cloud : undefined,
    updater ? () => updater : undefined,
    proof,
  );
}
