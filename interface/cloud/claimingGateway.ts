import type { CloudGateway } from "./cloudGateway";
import { failed, type CloudResult } from "./model/cloudFailure";
import { isClaimNeeded } from "./model/accountClaim";

/**
 * The gateway the flows use: a call refused because this session has not claimed the account is
 * answered by claiming it with the League client's proof (`claim`), once, and calling again. A
 * second refusal, or a failed claim, is the call's outcome. claimAccount itself is never retried.
 */
export function claimingGateway(
  inner: CloudGateway,
  claim: () => Promise<CloudResult<unknown>>,
): CloudGateway {
  return {
    onUserChanged: (listener) => inner.onUserChanged(listener),
    signInAnonymously: () => inner.signInAnonymously(),
    signOut: () => inner.signOut(),
    readDocument: (path) => inner.readDocument(path),
    async call(name, data) {
      const first = await inner.call(name, data);
      if (first.ok || name === "claimAccount" || !isClaimNeeded(first.failure)) return first;
      const claimed = await claim();
      if (!claimed.ok) return failed(claimed.failure);
      return inner.call(name, data);
    },
  };
}
