import { deployment } from "../shell/host";
import type { CloudGateway } from "./cloudGateway";
import { cloudTarget } from "./model/cloudTarget";
import { createFirebaseGateway } from "./firebaseGateway";

let gateway: CloudGateway | undefined;

/** The run's one cloud gateway, made on first use from the deployment settings. */
export function defaultCloudGateway(): CloudGateway {
  if (!gateway) {
    const settings = deployment();
    gateway = createFirebaseGateway(cloudTarget(settings.cloudUrl, settings.firebase));
  }
  return gateway;
}
