import { friendCodeOf } from "../../cloud/model/accountKey";
import type { SharingDashboard } from "./sharingDashboard";

export type FriendCodeCheck =
  | { readonly ok: true; readonly code: string }
  /** `toast` is null when the status line alone explains it (nothing has been tried yet). */
  | { readonly ok: false; readonly status: string; readonly toast: string | null };

export const NO_DASHBOARD_TEXT = "Load your collection before sending friend requests.";

/**
 * Whether a typed Friend Code may be sent, checked before any call so that the cloud is never
 * asked for what the dashboard already answers. The first failing check wins.
 */
export function checkFriendCode(typed: string, dashboard: SharingDashboard | null): FriendCodeCheck {
  const code = typed.trim().toUpperCase();
  if (!dashboard) return { ok: false, status: NO_DASHBOARD_TEXT, toast: null };
  if (code === "") {
    return { ok: false, status: "Enter a Friend Code before sending a friend request.", toast: null };
  }
  if (code === dashboard.shareId.toUpperCase()) {
    return {
      ok: false,
      status: "You cannot send a friend request to your own active Riot account.",
      toast: "Friend request not sent",
    };
  }
  const friend = dashboard.friends.find((entry) => friendCodeOf(entry.ownerRiotAccountId) === code);
  if (friend) {
    return {
      ok: false,
      status: `You are already Dravolin friends with ${friend.ownerDisplayName}.`,
      toast: "Already friends",
    };
  }
  const outgoing = dashboard.outgoingRequests.find(
    (entry) => friendCodeOf(entry.targetRiotAccountId) === code,
  );
  if (outgoing) {
    return {
      ok: false,
      status: `There is already a pending friend request for ${outgoing.targetDisplayName}.`,
      toast: "Request already pending",
    };
  }
  if (dashboard.incomingRequests.some((entry) => friendCodeOf(entry.requesterRiotAccountId) === code)) {
    return {
      ok: false,
      status: "That Riot account has already sent you a friend request. Accept it from Incoming Requests.",
      toast: "Incoming request exists",
    };
  }
  return { ok: true, code };
}
