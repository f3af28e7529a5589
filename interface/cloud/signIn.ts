import type { AppState } from "../shell/store";
import type { CloudGateway, CloudUser } from "./cloudGateway";
import { signInFailureToast } from "./model/cloudTexts";

type Set = (patch: Partial<AppState>) => void;
type Get = () => AppState;

/**
 * Follows the cloud sign-in state: keeps the anonymous user, replaces a session left over from
 * another way of signing in, and signs in anonymously whenever nobody is signed in. A failed
 * sign-in is reported once and not retried; the interface then counts as not connected.
 */
export function followSignIn(set: Set, get: Get, gateway: CloudGateway): () => void {
  let signingIn = false;

  async function signInAnonymously() {
    signingIn = true;
    const result = await gateway.signInAnonymously();
    signingIn = false;
    if (result.ok) return; // the subscription reports the new user
    set({ connectionSettled: true, statusMessage: `Dravolin connection failed: ${result.failure.message}` });
    get().showToast("error", signInFailureToast(result.failure));
  }

  async function resetSession() {
    set({ cloudUser: null, connectionSettled: false });
    const result = await gateway.signOut();
    if (!result.ok) {
      set({
        connectionSettled: true,
        statusMessage: `Could not reset the previous session: ${result.failure.message}`,
      });
    }
    // On success the subscription reports nobody, which starts the anonymous sign-in.
  }

  function onUser(user: CloudUser | null) {
    if (user && !user.isAnonymous) {
      void resetSession();
      return;
    }
    set(user ? { cloudUser: user, connectionSettled: true } : { cloudUser: null });
    if (!user && !signingIn) void signInAnonymously();
  }

  return gateway.onUserChanged(onUser);
}
