import type { CloudGateway } from "./cloudGateway";
import { failed, failureFrom, type CloudResult } from "./model/cloudFailure";

/**
 * A gateway whose real one is made on first use by `load`, which may bring in code of its own: the
 * cloud SDK is most of the interface's script, and the first screen should not wait for it to be
 * parsed. Calls made before it is there wait for it; when it cannot be loaded, every call fails
 * with the loading error and the user reads as signed out, as with an unreachable cloud.
 */
export function lazyGateway(load: () => Promise<CloudGateway>): CloudGateway {
  let loading: Promise<CloudResult<CloudGateway>> | undefined;
  const real = () =>
    (loading ??= load().then(
      (gateway): CloudResult<CloudGateway> => ({ ok: true, value: gateway }),
      (error: unknown) => failed<CloudGateway>(failureFrom(error)),
    ));
  async function through<T>(work: (gateway: CloudGateway) => Promise<CloudResult<T>>) {
    const gateway = await real();
    return gateway.ok ? work(gateway.value) : failed<T>(gateway.failure);
  }
  return {
    onUserChanged(listener) {
      let stopped = false;
      let stop: (() => void) | undefined;
      void real().then((gateway) => {
        if (stopped) return;
        if (gateway.ok) stop = gateway.value.onUserChanged(listener);
        else listener(null);
      });
      return () => {
        stopped = true;
        stop?.();
      };
    },
    signInAnonymously: () => through((gateway) => gateway.signInAnonymously()),
    signOut: () => through((gateway) => gateway.signOut()),
    call: (name, data) => through((gateway) => gateway.call(name, data)),
    readDocument: (path) => through((gateway) => gateway.readDocument(path)),
  };
}
