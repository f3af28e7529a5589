import { compareText } from "../../catalog/compareText";
import { friendCodeOf } from "../../cloud/model/accountKey";
import { cloudTime } from "../../cloud/model/cloudTime";

export type ShareRequestStatus = "pending" | "accepted" | "declined" | "cancelled" | "blocked";

export interface ShareRequest {
  readonly id: string;
  readonly requesterUid: string;
  readonly requesterRiotAccountId: string;
  readonly requesterDisplayName: string;
  readonly targetOwnerUid: string;
  readonly targetRiotAccountId: string;
  readonly targetDisplayName: string;
  readonly status: ShareRequestStatus;
  /** ISO-8601, or null. */
  readonly createdAt: string | null;
  readonly respondedAt: string | null;
}

export interface Friendship {
  readonly id: string;
  readonly ownerUid: string;
  readonly ownerRiotAccountId: string;
  readonly ownerDisplayName: string;
  readonly friendshipId: string;
  readonly grantedAt: string | null;
}

/** A League friend who also syncs with Dravolin and is not connected to the viewer yet. */
export interface LeagueFriendCandidate {
  readonly id: string;
  readonly accountKey: string;
  readonly displayName: string;
  readonly shareId: string;
}

export interface BlockedAccount {
  readonly id: string;
  readonly blockedRiotAccountId: string;
  readonly blockedDisplayName: string;
  readonly createdAt: string | null;
}

/** Everything the Friends tab shows for one Riot account. */
export interface SharingDashboard {
  readonly accountKey: string;
  readonly shareId: string;
  readonly isCloudRegistered: boolean;
  readonly incomingRequests: readonly ShareRequest[];
  readonly outgoingRequests: readonly ShareRequest[];
  readonly friends: readonly Friendship[];
  readonly blockedAccounts: readonly BlockedAccount[];
  readonly leagueFriends: readonly LeagueFriendCandidate[];
}

type Item = Readonly<Record<string, unknown>>;

/*
 * Each record is read by a table of field rules, applied in the table's order; a rule sees the
 * raw entry and the fields read before it, so a default may be another field ("the id, else the
 * owner's key"). A text falls back to its default only when the answer lacks it (missing, null
 * or not text); an empty text is a value and stays.
 */
type Rule = (item: Item, read: Record<string, unknown>) => unknown;
type Rules<T> = { readonly [K in keyof T]: Rule };

/** The first of `keys` that holds text, else the default (which may depend on fields read). */
function text(
  keys: string | readonly string[],
  fallback: string | ((read: Record<string, unknown>) => string) = "",
) {
  const names = typeof keys === "string" ? [keys] : keys;
  return (item: Item, read: Record<string, unknown>): string => {
    for (const name of names) {
      const value = item[name];
      if (typeof value === "string") return value;
    }
    return typeof fallback === "function" ? fallback(read) : fallback;
  };
}

const time =
  (key: string): Rule =>
  (item) =>
    cloudTime(item[key]);

const STATUSES: readonly ShareRequestStatus[] = ["pending", "accepted", "declined", "cancelled", "blocked"];

/** A status this version does not know reads as pending, so the request is still shown. */
const status: Rule = (item) =>
  STATUSES.find((known) => known === item.status) ?? ("pending" satisfies ShareRequestStatus);

function readRecord<T>(item: Item, rules: Rules<T>): T {
  const read: Record<string, unknown> = {};
  for (const field of Object.keys(rules) as Array<keyof T & string>) read[field] = rules[field](item, read);
  return read as T;
}

const SHARE_REQUEST: Rules<ShareRequest> = {
  id: text("id"),
  requesterUid: text("requesterUid"),
  requesterRiotAccountId: text("requesterRiotAccountId"),
  requesterDisplayName: text("requesterDisplayName", "Unknown player"),
  targetOwnerUid: text("targetOwnerUid"),
  targetRiotAccountId: text("targetRiotAccountId"),
  targetDisplayName: text("targetDisplayName", "Unknown player"),
  status,
  createdAt: time("createdAt"),
  respondedAt: time("respondedAt"),
};

const FRIENDSHIP: Rules<Friendship> = {
  id: text(["id", "ownerRiotAccountId"]),
  ownerUid: text("ownerUid"),
  ownerRiotAccountId: text("ownerRiotAccountId", (read) => read.id as string),
  ownerDisplayName: text("ownerDisplayName", "Shared collection"),
  friendshipId: text("friendshipId"),
  grantedAt: time("grantedAt"),
};

const LEAGUE_FRIEND: Rules<LeagueFriendCandidate> = {
  accountKey: text(["accountKey", "riotAccountKey", "id"]),
  id: text("id", (read) => `league:${read.accountKey as string}`),
  displayName: text(["displayName", "riotDisplayName"], "League friend"),
  shareId: text("shareId", (read) => friendCodeOf(read.accountKey as string)),
};

const BLOCKED_ACCOUNT: Rules<BlockedAccount> = {
  blockedRiotAccountId: text(["blockedRiotAccountId", "id"]),
  id: text("id", (read) => `blocked:${read.blockedRiotAccountId as string}`),
  blockedDisplayName: text("blockedDisplayName", "Blocked account"),
  createdAt: time("createdAt"),
};

function isItem(value: unknown): value is Item {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function listOf<T>(value: unknown, rules: Rules<T>): T[] {
  return Array.isArray(value) ? value.filter(isItem).map((item) => readRecord(item, rules)) : [];
}

/** Newest first; a request without a readable time goes last, keeping the cloud's order there. */
function byNewest(a: ShareRequest, b: ShareRequest): number {
  const at = a.createdAt === null ? NaN : Date.parse(a.createdAt);
  const bt = b.createdAt === null ? NaN : Date.parse(b.createdAt);
  if (Number.isNaN(at)) return Number.isNaN(bt) ? 0 : 1;
  if (Number.isNaN(bt)) return -1;
  return bt - at;
}

export function sortRequests(requests: ShareRequest[]): ShareRequest[] {
  return requests.sort(byNewest);
}

export function sortFriends(friends: Friendship[]): Friendship[] {
  return friends.sort((a, b) => compareText(a.ownerDisplayName, b.ownerDisplayName));
}

/**
 * The dashboard from a `loadSharingDashboard` answer. `sentKey` is the viewer's key the call
 * named; it stands in for a missing key and Friend Code.
 */
export function sharingDashboardFrom(answer: unknown, sentKey: string): SharingDashboard {
  const item: Item = isItem(answer) ? answer : {};
  const accountKey = text("accountKey", sentKey)(item, {});
  return {
    accountKey,
    shareId: text("shareId", friendCodeOf(sentKey))(item, {}),
    isCloudRegistered: item.isCloudRegistered === true,
    incomingRequests: sortRequests(listOf(item.incomingRequests, SHARE_REQUEST)),
    outgoingRequests: sortRequests(listOf(item.outgoingRequests, SHARE_REQUEST)),
    friends: sortFriends(listOf(item.friends, FRIENDSHIP)),
    blockedAccounts: listOf(item.blockedAccounts, BLOCKED_ACCOUNT).sort((a, b) =>
      compareText(a.blockedDisplayName, b.blockedDisplayName),
    ),
    // The cloud's own order; a candidate that names no account cannot be sent anything.
    leagueFriends: listOf(item.leagueFriends, LEAGUE_FRIEND).filter(
      (candidate) => candidate.accountKey !== "",
    ),
  };
}
