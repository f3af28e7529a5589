import type { DocumentSnapshot } from "firebase-admin/firestore";
import { callerUid, displayNameOf, requireOwner } from "../access";
import { friendCodeOf } from "../accountKey";
import type {
  BlockedAccountRecord,
  CallRequest,
  FriendRecord,
  LeagueFriendRecord,
  ShareRequestRecord,
} from "../contracts";
import { ACCOUNTS, BLOCKS, FRIENDSHIPS, REQUESTS, blockId, db } from "../db";
import { LIMITS, accountKey, accountKeyList, payloadOf } from "../payload";
import { byName, isoOf, readAccounts, readByIds } from "../records";
import { checkedCall } from "../requestShape";
import { PENDING_PER_TARGET } from "./requests";

/** How many pending requests of each direction a dashboard lists: all an account can receive. */
const REQUEST_PAGE = PENDING_PER_TARGET;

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

function requestRecord(
  request: DocumentSnapshot,
  accounts: Map<string, DocumentSnapshot>,
): ShareRequestRecord {
  const requesterKey = request.get("requesterRiotAccountId") as string;
  const targetKey = request.get("targetRiotAccountId") as string;
  const requester = accounts.get(requesterKey);
  const target = accounts.get(targetKey);
  return {
    id: request.id,
    // Session uids would link a person's accounts; the records keep the fields, empty.
    requesterUid: "",
    requesterRiotAccountId: requesterKey,
    requesterDisplayName: displayNameOf(requester, request.get("requesterDisplayName") ?? "Unknown player"),
    targetOwnerUid: "",
    targetRiotAccountId: targetKey,
    targetDisplayName: displayNameOf(target, request.get("targetDisplayName") ?? "Unknown player"),
    status: request.get("status"),
    createdAt: isoOf(request.get("createdAt")),
    respondedAt: isoOf(request.get("respondedAt")),
  };
}

/**
 * Everything the Friends tab shows for one account the caller owns (any other account gets the
 * "claim needed" refusal, whether it exists or not).
 *
 * League friends are offered when they have an account and nothing connects them to the viewer
 * yet. One who blocked the viewer is left out like a friend without an account; this is the one
 * place where a block can show, as a League friend who stops being offered (the README says so).
 * Who blocks the viewer is read by id for those candidates only, never as a list.
 */
export const loadSharingDashboard = checkedCall<"loadSharingDashboard">(
  { viewerRiotAccountId: true, leagueFriendAccountIds: true },
  async (call) => {
    const uid = callerUid(call);
    const payload = payloadOf<CallRequest<"loadSharingDashboard">>(call.data);
    const viewer = accountKey(payload, "viewerRiotAccountId");
    const leagueKeys = accountKeyList(payload, "leagueFriendAccountIds", LIMITS.leagueFriends);
    const shareId = friendCodeOf(viewer);
    const account = await db().collection(ACCOUNTS).doc(viewer).get();
    requireOwner(account, uid);

    const [incoming, outgoing, friendships, blockedByViewer] = await Promise.all([
      pendingRequests("targetRiotAccountId", viewer),
      pendingRequests("requesterRiotAccountId", viewer),
      friendKeysOf(viewer),
      db().collection(BLOCKS).where("blockerRiotAccountId", "==", viewer).get(),
    ]);
    const blockedKeys = blockedByViewer.docs.map((block) => block.get("blockedRiotAccountId") as string);
    const pendingKeys = [
      ...incoming.docs.map((request) => request.get("requesterRiotAccountId") as string),
      ...outgoing.docs.map((request) => request.get("targetRiotAccountId") as string),
    ];
    const connected = new Set([viewer, ...friendships.keys(), ...pendingKeys, ...blockedKeys]);
    const unconnected = leagueKeys.filter((key) => !connected.has(key));
    const blockingViewer = await readByIds(
      BLOCKS,
      unconnected.map((key) => blockId(key, viewer)),
    );
    const candidates = unconnected.filter((key) => !blockingViewer.has(blockId(key, viewer)));
    const accounts = await readAccounts([
      ...friendships.keys(),
      ...blockedKeys,
      ...pendingKeys,
      ...candidates,
    ]);

    const friends = byName(
      [...friendships].map(([key, friendship]): FriendRecord => ({
        id: key,
        ownerUid: "",
        ownerRiotAccountId: key,
        ownerDisplayName: displayNameOf(accounts.get(key), "Shared collection"),
        friendshipId: friendship.id,
        grantedAt: isoOf(friendship.get("since")),
      })),
      (friend) => friend.ownerDisplayName,
    );
    const blockedAccounts = byName(
      blockedByViewer.docs.map((block): BlockedAccountRecord => {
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
      candidates.flatMap((key): LeagueFriendRecord[] => {
        const candidate = accounts.get(key);
        if (!candidate) return [];
        return [
          {
            id: `league:${key}`,
            accountKey: key,
            displayName: displayNameOf(candidate, "League friend"),
            shareId: friendCodeOf(key),
          },
        ];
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
  },
);
