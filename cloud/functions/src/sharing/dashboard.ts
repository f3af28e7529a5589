import { onCall } from "firebase-functions/v2/https";
import type { DocumentSnapshot } from "firebase-admin/firestore";
import { callerUid, displayNameOf, requireOwner } from "../access";
import { friendCodeOf } from "../accountKey";
import { ACCOUNTS, BLOCKS, FRIENDSHIPS, REQUESTS, db } from "../db";
import { LIMITS, accountKey, accountKeyList, payloadOf } from "../payload";
import { byName, isoOf, readAccounts } from "../records";

/** How many pending requests of each direction a dashboard lists. */
const REQUEST_PAGE = 200;

/** The friends of an account: the other member of every friendship document it is in. */
export async function friendKeysOf(key: string): Promise<Map<string, DocumentSnapshot>> {
  const friendships = await db().collection(FRIENDSHIPS).where("members", "array-contains", key).get();
  const friends = new Map<string, DocumentSnapshot>();
  for (const friendship of friendships.docs) {
    const members = friendship.get("members") as string[];
    const other = members.find((member) => member !== key);
    if (other) friends.set(other, friendship);
  }
  return friends;
}

function pendingRequests(field: "targetRiotAccountId" | "requesterRiotAccountId", key: string) {
  return db()
    .collection(REQUESTS)
    .where(field, "==", key)
    .where("status", "==", "pending")
    .orderBy("createdAt", "desc")
    .limit(REQUEST_PAGE)
    .get();
}

function requestRecord(request: DocumentSnapshot, accounts: Map<string, DocumentSnapshot>) {
  const requesterKey = request.get("requesterRiotAccountId") as string;
  const targetKey = request.get("targetRiotAccountId") as string;
  const requester = accounts.get(requesterKey);
  const target = accounts.get(targetKey);
  return {
    id: request.id,
    requesterUid: requester?.get("ownerUid") ?? request.get("requesterUid") ?? null,
    requesterRiotAccountId: requesterKey,
    requesterDisplayName: displayNameOf(requester, request.get("requesterDisplayName") ?? "Unknown player"),
    targetOwnerUid: target?.get("ownerUid") ?? request.get("targetOwnerUid") ?? null,
    targetRiotAccountId: targetKey,
    targetDisplayName: displayNameOf(target, request.get("targetDisplayName") ?? "Unknown player"),
    status: request.get("status"),
    createdAt: isoOf(request.get("createdAt")),
    respondedAt: isoOf(request.get("respondedAt")),
  };
}

/**
 * Everything the Friends tab shows for one account. An account that has never been synced is
 * not registered and gets an empty dashboard; an account owned by another session is refused,
 * which tells the interface to re-claim it.
 */
export const loadSharingDashboard = onCall(async (call) => {
  const uid = callerUid(call);
  const payload = payloadOf(call.data);
  const viewer = accountKey(payload, "viewerRiotAccountId");
  const leagueKeys = accountKeyList(payload, "leagueFriendAccountIds", LIMITS.leagueFriends);
  const shareId = friendCodeOf(viewer);
  const account = await db().collection(ACCOUNTS).doc(viewer).get();
  if (!account.exists) {
    return {
      accountKey: viewer,
      shareId,
      isCloudRegistered: false,
      incomingRequests: [],
      outgoingRequests: [],
      friends: [],
      blockedAccounts: [],
      leagueFriends: [],
    };
  }
  requireOwner(account, uid);

  const [incoming, outgoing, friendships, blockedByViewer, blockingViewer] = await Promise.all([
    pendingRequests("targetRiotAccountId", viewer),
    pendingRequests("requesterRiotAccountId", viewer),
    friendKeysOf(viewer),
    db().collection(BLOCKS).where("blockerRiotAccountId", "==", viewer).get(),
    db().collection(BLOCKS).where("blockedRiotAccountId", "==", viewer).select().get(),
  ]);
  const blockedKeys = blockedByViewer.docs.map((block) => block.get("blockedRiotAccountId") as string);
  const blockingKeys = blockingViewer.docs.map((block) => block.id.slice(0, 64));
  const pendingKeys = [
    ...incoming.docs.map((request) => request.get("requesterRiotAccountId") as string),
    ...outgoing.docs.map((request) => request.get("targetRiotAccountId") as string),
  ];
  // League friends are offered only when nothing connects them to the viewer yet, in either
  // direction; one who blocked the viewer simply never shows up.
  const connected = new Set([viewer, ...friendships.keys(), ...pendingKeys, ...blockedKeys, ...blockingKeys]);
  const candidates = leagueKeys.filter((key) => !connected.has(key));
  const accounts = await readAccounts([...friendships.keys(), ...blockedKeys, ...pendingKeys, ...candidates]);

  const friends = byName(
    [...friendships].map(([key, friendship]) => ({
      id: key,
      ownerUid: accounts.get(key)?.get("ownerUid") ?? null,
      ownerRiotAccountId: key,
      ownerDisplayName: displayNameOf(accounts.get(key), "Shared collection"),
      friendshipId: friendship.id,
      grantedAt: isoOf(friendship.get("since")),
    })),
    (friend) => friend.ownerDisplayName,
  );
  const blockedAccounts = byName(
    blockedByViewer.docs.map((block) => {
      const key = block.get("blockedRiotAccountId") as string;
      return {
        id: `blocked:${key}`,
        blockedRiotAccountId: key,
        blockedDisplayName: displayNameOf(accounts.get(key), "Blocked account"),
        createdAt: isoOf(block.get("createdAt")),
      };
    }),
    (blocked) => blocked.blockedDisplayName,
  );
  const leagueFriends = byName(
    candidates.flatMap((key) => {
      const candidate = accounts.get(key);
      if (!candidate) return [];
      return [{ id: `league:${key}`, accountKey: key, displayName: displayNameOf(candidate, "League friend"), shareId: friendCodeOf(key) }];
    }),
    (candidate) => candidate.displayName,
  );

  return {
    accountKey: viewer,
    shareId,
    isCloudRegistered: true,
    incomingRequests: incoming.docs.map((request) => requestRecord(request, accounts)),
    outgoingRequests: outgoing.docs.map((request) => requestRecord(request, accounts)),
    friends,
    blockedAccounts,
    leagueFriends,
  };
});
