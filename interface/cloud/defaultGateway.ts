import { deployment } from "../shell/host";
import type { CloudGateway } from "./cloudGateway";
import { lazyGateway } from "./lazyGateway";
import { cloudTarget } from "./model/cloudTarget";

let gateway: CloudGateway | undefined;

/**
 * The run's one cloud gateway, made on first use from the deployment settings. The Firebase SDK
 * behind it is a separate script, fetched and parsed after the first screen is drawn.
 */
export function defaultCloudGateway(): CloudGateway {
  if (!gateway) {
    const settings = deployment();
    const target = cloudTarget(settings.cloudUrl, settings.firebase);
    gateway = lazyGateway(() =>
      import("./firebaseGateway").then(({ createFirebaseGateway }) => createFirebaseGateway(target)),
    );
  }
  return gateway;
}
