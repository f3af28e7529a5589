import type { AppState } from "../app/appState";
import type { CloudFeatureState } from "./cloudFeature";
import type { CloudGateway, CloudUser } from "./cloudGateway";
import { failureSentence, signInFailureToast } from "./model/cloudTexts";

/** Writes the cloud feature's own fields. */
type Set = (patch: Partial<CloudFeatureState>) => void;
type Get = () => AppState;

const FIRST_RETRY_MS = 5_000;
const LONGEST_RETRY_MS = 5 * 60_000;

/** How long to wait before the next sign-in after `failures` failed ones in a row: 5 s, doubling, at most 5 min. */
export function signInRetryDelayMs(failures: number): number {
  return Math.min(FIRST_RETRY_MS * 2 ** Math.max(0, failures - 1), LONGEST_RETRY_MS);
}

/**
 * Follows the cloud sign-in state: keeps the anonymous user, replaces a session left over from
 * another way of signing in, and signs in anonymously whenever nobody is signed in. A failed
 * sign-in is reported once and then tried again with growing pauses, so a cloud that was
 * unreachable at start (no network yet, a sleeping laptop) is found without a restart; meanwhile
 * the interface counts as not connected.
 */
export function followSignIn(set: Set, get: Get, gateway: CloudGateway): () => void {
  let signingIn = false;
  let failures = 0;
  let retry: ReturnType<typeof setTimeout> | undefined;
  let stopped = false;

  async function signInAnonymously() {
    signingIn = true;
    const result = await gateway.signInAnonymously();
    signingIn = false;
    if (stopped) return;
    if (result.ok) {
      if (failures > 0) get().setStatusMessage("Dravolin is connected again.");
      failures = 0;
      return; // the subscription reports the new user
    }
    failures += 1;
    if (failures === 1) {
      get().setStatusMessage(`Dravolin connection failed: ${failureSentence(result.failure)}`);
      set({ connectionSettled: true });
      get().showToast("error", signInFailureToast(result.failure));
    }
    retry = setTimeout(() => {
      retry = undefined;
      if (!stopped && get().cloudUser === null && !signingIn) void signInAnonymously();
    }, signInRetryDelayMs(failures));
  }

  async function resetSession() {
    set({ cloudUser: null, connectionSettled: false });
    const result = await gateway.signOut();
    if (!result.ok) {
      get().setStatusMessage(`Could not reset the previous session: ${failureSentence(result.failure)}`);
      set({ connectionSettled: true });
    }
    // On success the subscription reports nobody, which starts the anonymous sign-in.
  }

  function onUser(user: CloudUser | null) {
    if (user && !user.isAnonymous) {
      void resetSession();
      return;
    }
    set(user ? { cloudUser: user, connectionSettled: true } : { cloudUser: null });
    if (!user && !signingIn && retry === undefined) void signInAnonymously();
  }

  const unsubscribe = gateway.onUserChanged(onUser);
  return () => {
    stopped = true;
    clearTimeout(retry);
    unsubscribe();
  };
}
