import {
  sortFriends,
  type LeagueFriendCandidate,
  type ShareRequest,
  type SharingDashboard,
} from "./sharingDashboard";
import { compareText } from "../../catalog/compareText";

/** Marks a row the cloud has not confirmed yet; the Friends panel draws it in a waiting style. */
export const OPTIMISTIC_PREFIX = "optimistic:";

/** Who sends: the cloud user and the name of the collection being shared. */
export interface Sender {
  readonly uid: string;
  readonly displayName: string;
}

/**
 * The dashboard as it will look once a request to a League friend is sent: the friend leaves the
 * candidates and, unless a request to them is listed already, an outgoing request appears.
 */
export function withSentRequest(
  dashboard: SharingDashboard,
  candidate: LeagueFriendCandidate,
  sender: Sender,
  now: Date,
): SharingDashboard {
  const leagueFriends = dashboard.leagueFriends.filter((entry) => entry.accountKey !== candidate.accountKey);
  if (dashboard.outgoingRequests.some((request) => request.targetRiotAccountId === candidate.accountKey)) {
    return { ...dashboard, leagueFriends };
  }
  const request: ShareRequest = {
    id: `${dashboard.accountKey}_${candidate.accountKey}`,
    requesterUid: sender.uid,
    requesterRiotAccountId: dashboard.accountKey,
    requesterDisplayName: sender.displayName,
    targetOwnerUid: "",
    targetRiotAccountId: candidate.accountKey,
    targetDisplayName: candidate.displayName,
    status: "pending",
    createdAt: now.toISOString(),
    respondedAt: null,
  };
  const outgoingRequests = [...dashboard.outgoingRequests, request].sort((a, b) =>
    compareText(a.targetDisplayName, b.targetDisplayName),
  );
  return { ...dashboard, leagueFriends, outgoingRequests };
}

/**
 * The dashboard as it will look once an incoming request is accepted: the request leaves, the
 * requester is no longer a candidate, and (unless already a friend) shows as a waiting friend.
 */
export function withAcceptedRequest(
  dashboard: SharingDashboard,
  request: ShareRequest,
  now: Date,
): SharingDashboard {
  const key = request.requesterRiotAccountId;
  const incomingRequests = dashboard.incomingRequests.filter((entry) => entry.id !== request.id);
  const leagueFriends = dashboard.leagueFriends.filter((entry) => entry.accountKey !== key);
  if (dashboard.friends.some((friend) => friend.ownerRiotAccountId === key)) {
    return { ...dashboard, incomingRequests, leagueFriends };
  }
  const friends = sortFriends([
    ...dashboard.friends,
    {
      id: `${OPTIMISTIC_PREFIX}${key}`,
      ownerUid: request.requesterUid,
      ownerRiotAccountId: key,
      ownerDisplayName: request.requesterDisplayName,
      friendshipId: `${OPTIMISTIC_PREFIX}${request.id}`,
      grantedAt: now.toISOString(),
    },
  ]);
  return { ...dashboard, incomingRequests, leagueFriends, friends };
}
