import type { AccountKey } from "./records";

/** Everything the Friends tab shows for one account the caller owns. */
export interface Request {
  readonly viewerRiotAccountId: AccountKey;
  /** The viewer's League friends' account keys, offered when they have an account. */
  readonly leagueFriendAccountIds?: readonly AccountKey[];
}

/*
 * Records keep the session uid fields of their documents, always empty: uids would link a
 * person's accounts.
 */

/** A pending friend request; times are ISO-8601 or null. */
export interface ShareRequestRecord {
  readonly id: string;
  readonly requesterUid: "";
  readonly requesterRiotAccountId: AccountKey;
  readonly requesterDisplayName: string;
  readonly targetOwnerUid: "";
  readonly targetRiotAccountId: AccountKey;
  readonly targetDisplayName: string;
  readonly status: string;
  readonly createdAt: string | null;
  readonly respondedAt: string | null;
}

export interface FriendRecord {
  /** The friend's account key. */
  readonly id: AccountKey;
  readonly ownerUid: "";
  readonly ownerRiotAccountId: AccountKey;
  readonly ownerDisplayName: string;
  readonly friendshipId: string;
  readonly grantedAt: string | null;
}

export interface BlockedAccountRecord {
  /** "blocked:" and the blocked account key. */
  readonly id: string;
  readonly blockedRiotAccountId: AccountKey;
  readonly blockedDisplayName: string;
  readonly createdAt: string | null;
}

export interface LeagueFriendRecord {
  /** "league:" and the League friend's account key. */
  readonly id: string;
  readonly accountKey: AccountKey;
  readonly displayName: string;
  readonly shareId: string;
}

export interface Response {
  readonly accountKey: AccountKey;
  readonly shareId: string;
  readonly isCloudRegistered: true;
  /** Newest first. */
  readonly incomingRequests: readonly ShareRequestRecord[];
  readonly outgoingRequests: readonly ShareRequestRecord[];
  /** By name, as are the two lists below. */
  readonly friends: readonly FriendRecord[];
  readonly blockedAccounts: readonly BlockedAccountRecord[];
  readonly leagueFriends: readonly LeagueFriendRecord[];
}
