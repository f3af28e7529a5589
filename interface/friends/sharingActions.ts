import type { CloudFailure } from "../cloud/model/cloudFailure";
import { failureSentence } from "../cloud/model/cloudTexts";
import type { CloudFunctionName, CloudFunctionRequest } from "../cloud/cloudGateway";
import type { CloudResult } from "../cloud/model/cloudFailure";
import type {
  BlockedAccount,
  Friendship,
  LeagueFriendCandidate,
  ShareRequest,
  SharingDashboard,
} from "./model/sharingDashboard";
import type { BlockTarget } from "./friendsState";
import type { FriendsContext } from "./friendsContext";
import { checkFriendCode, NO_DASHBOARD_TEXT } from "./model/friendCodeCheck";
import { withAcceptedRequest, withSentRequest, type Sender } from "./model/optimisticChanges";
import { dashboardPatch, forgetDashboardCache, loadDashboard } from "./loadDashboard";
import { loadSharedCollections } from "./loadSharedCollections";

/** The failure's sentence, or the action's own words when the failure says nothing at all. */
function sentenceOr(failure: CloudFailure, fallback: string): string {
  return failure.code === "" && failure.message === "" ? fallback : failureSentence(failure);
}

/** Forgets the held dashboard, loads it again and then the friends' collections. */
export async function refreshFriends(context: FriendsContext): Promise<void> {
  forgetDashboardCache(context);
  await loadDashboard(context, { forced: true });
  await loadSharedCollections(context, "refresh");
}

interface Action<N extends CloudFunctionName> {
  readonly call: N;
  readonly data: CloudFunctionRequest<N>;
  /** Status and toast on success. */
  readonly message: string;
  /** The dashboard as it should look at once, before the cloud confirms. */
  readonly optimistic?: (dashboard: SharingDashboard) => SharingDashboard;
  readonly succeeded?: () => void;
}

/**
 * Runs one sharing action; ignored while another runs. A failure puts back the dashboard of
 * before the action, so an optimistic row never outlives a refusal.
 */
async function runAction<N extends CloudFunctionName>(
  context: FriendsContext,
  action: Action<N>,
): Promise<void> {
  const start = context.get();
  if (start.sharingBusy) return;
  const kept = start.sharingDashboard;
  context.set({ sharingBusy: true });
  try {
    if (action.optimistic && kept) context.set(dashboardPatch(context.get(), action.optimistic(kept)));
    const result = await context.gateway().call(action.call, action.data);
    if (result.ok) {
      action.succeeded?.();
      context.get().setStatusMessage(action.message);
      context.get().showToast("success", action.message);
      await refreshFriends(context);
    } else {
      context.get().setStatusMessage(sentenceOr(result.failure, "Sharing action failed."));
      context.set(dashboardPatch(context.get(), kept));
      context.get().showToast("error", "Sharing failed");
    }
  } finally {
    context.set({ sharingBusy: false });
  }
}

interface BulkAction<T> {
  readonly entries: readonly T[];
  readonly call: (entry: T) => Promise<CloudResult<unknown>>;
  readonly optimistic: (dashboard: SharingDashboard, entry: T) => SharingDashboard;
  /** The status and toast when every call succeeded, for n entries. */
  readonly message: (count: number) => string;
  readonly failed: string;
  /** Which selection list the entries came from, to clear and maybe put back. */
  readonly selection: "selectedLeagueFriends" | "selectedIncomingRequests";
}

/** Every call of a bulk action at once; if any fails, the dashboard and the ticks come back. */
async function runBulk<T>(context: FriendsContext, bulk: BulkAction<T>): Promise<void> {
  const start = context.get();
  if (start.sharingBusy) return;
  const kept = start.sharingDashboard;
  const keptSelection = start[bulk.selection];
  context.set({ sharingBusy: true });
  try {
    if (kept) {
      const changed = bulk.entries.reduce((dashboard, entry) => bulk.optimistic(dashboard, entry), kept);
      context.set(dashboardPatch(context.get(), changed));
    }
    context.set({ [bulk.selection]: [] });
    const results = await Promise.all(bulk.entries.map(bulk.call));
    const failure = results.find((result) => !result.ok);
    if (!failure) {
      const message = bulk.message(results.length);
      context.get().setStatusMessage(message);
      context.get().showToast("success", message);
    } else {
      // Restore the dashboard first: the ticks are checked against it.
      context.set(dashboardPatch(context.get(), kept));
      context.get().setStatusMessage(sentenceOr(failure.failure, bulk.failed));
      context.set({ [bulk.selection]: keptSelection });
      context.get().showToast("error", "Sharing failed");
    }
    await refreshFriends(context);
  } finally {
    context.set({ sharingBusy: false });
  }
}

function plural(count: number): string {
  return count === 1 ? "request" : "requests";
}

function senderOf(context: FriendsContext): Sender {
  const state = context.get();
  return { uid: state.cloudUser?.uid ?? "", displayName: state.localCollection?.displayName || "You" };
}

/** Sends a friend request to the typed Friend Code, after the checks the dashboard can answer. */
export async function sendFriendCode(context: FriendsContext): Promise<void> {
  const state = context.get();
  if (state.sharingBusy) return;
  const check = checkFriendCode(state.friendCodeText, state.sharingDashboard);
  if (!check.ok) {
    context.get().setStatusMessage(check.status);
    if (check.toast) state.showToast("error", check.toast);
    return;
  }
  await runAction(context, {
    call: "createShareRequest",
    // The check passes only with a dashboard, so its key is there.
    data: { requesterRiotAccountId: state.sharingDashboard?.accountKey ?? "", targetShareId: check.code },
    message: "Friend request sent",
    succeeded: () => context.set({ friendCodeText: "" }),
  });
}

export async function sendToLeagueFriend(
  context: FriendsContext,
  candidate: LeagueFriendCandidate,
): Promise<void> {
  const dashboard = context.get().sharingDashboard;
  if (!dashboard) {
    context.get().setStatusMessage(NO_DASHBOARD_TEXT);
    return;
  }
  const sender = senderOf(context);
  await runAction(context, {
    call: "createShareRequest",
    data: { requesterRiotAccountId: dashboard.accountKey, targetRiotAccountId: candidate.accountKey },
    message: `Friend request sent to ${candidate.displayName}`,
    optimistic: (current) => withSentRequest(current, candidate, sender, context.now()),
  });
}

export async function sendToSelectedLeagueFriends(context: FriendsContext): Promise<void> {
  const state = context.get();
  const dashboard = state.sharingDashboard;
  if (!dashboard) {
    context.get().setStatusMessage(NO_DASHBOARD_TEXT);
    return;
  }
  const entries = dashboard.leagueFriends.filter((entry) =>
    state.selectedLeagueFriends.includes(entry.accountKey),
  );
  if (entries.length === 0) {
    context.get().setStatusMessage("Select at least one League friend before sending requests.");
    return;
  }
  const sender = senderOf(context);
  const now = context.now();
  await runBulk(context, {
    entries,
    selection: "selectedLeagueFriends",
    call: (candidate) =>
      context.gateway().call("createShareRequest", {
        requesterRiotAccountId: dashboard.accountKey,
        targetRiotAccountId: candidate.accountKey,
      }),
    optimistic: (current, candidate) => withSentRequest(current, candidate, sender, now),
    message: (count) => `Sent ${count} friend ${plural(count)}`,
    failed: "Some friend requests were not sent.",
  });
}

export async function acceptRequest(context: FriendsContext, request: ShareRequest): Promise<void> {
  await runAction(context, {
    call: "acceptShareRequest",
    data: { requestId: request.id },
    message: "Friend request accepted",
    optimistic: (current) => withAcceptedRequest(current, request, context.now()),
  });
}

export async function acceptSelectedRequests(context: FriendsContext): Promise<void> {
  const state = context.get();
  const entries = (state.sharingDashboard?.incomingRequests ?? []).filter((request) =>
    state.selectedIncomingRequests.includes(request.id),
  );
  if (entries.length === 0) {
    context.get().setStatusMessage("Select at least one incoming request before accepting.");
    return;
  }
  const now = context.now();
  await runBulk(context, {
    entries,
    selection: "selectedIncomingRequests",
    call: (request) => context.gateway().call("acceptShareRequest", { requestId: request.id }),
    optimistic: (current, request) => withAcceptedRequest(current, request, now),
    message: (count) => `Accepted ${count} friend ${plural(count)}`,
    failed: "Some friend requests were not accepted.",
  });
}

export function declineRequest(context: FriendsContext, request: ShareRequest): Promise<void> {
  return runAction(context, {
    call: "declineShareRequest",
    data: { requestId: request.id },
    message: "Friend request declined",
  });
}

export function cancelRequest(context: FriendsContext, request: ShareRequest): Promise<void> {
  return runAction(context, {
    call: "cancelShareRequest",
    data: { requestId: request.id },
    message: "Friend request cancelled",
  });
}

export function removeFriend(context: FriendsContext, friend: Friendship): Promise<void> {
  return runAction(context, {
    call: "removeFriend",
    data: {
      // Without a dashboard the key is empty, which the cloud refuses as it refused a missing one.
      currentRiotAccountId: context.get().sharingDashboard?.accountKey ?? "",
      friendRiotAccountId: friend.ownerRiotAccountId,
    },
    message: "Dravolin friend removed",
  });
}

/**
 * Blocks the account the confirmation names. The confirmation closes as soon as the cloud has
 * answered: the refresh that follows a block can take a while, and a dialog still asking about
 * a block already done reads as if it had not happened.
 */
export async function confirmBlock(context: FriendsContext): Promise<void> {
  const target: BlockTarget | null = context.get().blockTarget;
  if (!target || context.get().sharingBusy) return;
  await runAction(context, {
    call: "blockAccount",
    data: {
      blockerRiotAccountId: target.blockerKey,
      blockedRiotAccountId: target.blockedKey,
      ...(target.requestId === null ? {} : { requestId: target.requestId }),
    },
    message: "Riot account blocked",
    succeeded: () => context.set({ blockTarget: null }),
  });
  context.set({ blockTarget: null });
}

export function unblockAccount(context: FriendsContext, blocked: BlockedAccount): Promise<void> {
  return runAction(context, {
    call: "unblockAccount",
    data: {
      // Without a dashboard the key is empty, which the cloud refuses as it refused a missing one.
      blockerRiotAccountId: context.get().sharingDashboard?.accountKey ?? "",
      blockedRiotAccountId: blocked.blockedRiotAccountId,
    },
    message: "Riot account unblocked",
  });
}
