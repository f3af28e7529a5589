import type { CloudGateway } from "../cloud/cloudGateway";
import type {
  BlockedAccount,
  Friendship,
  LeagueFriendCandidate,
  ShareRequest,
} from "./model/sharingDashboard";
import { requestLeagueFriends } from "../shell/hostCommands";
import type { LeagueFriend } from "../shell/hostRecords";
import type { AppSlice } from "../app/appState";
import { friendCodeText } from "./friendCodeInput";
import { createDashboardLoads, type FriendsContext } from "./friendsContext";
import { FRIENDS_EMPTY, type BlockTarget, type FriendsState } from "./friendsState";
import { forgetDashboardCache, loadDashboard, type DashboardLoadOptions } from "./loadDashboard";
import { loadSharedCollections, type SharedLoadKind } from "./loadSharedCollections";
import { toggledAll, toggledOne } from "./model/friendsPanels";
import * as actions from "./sharingActions";
import { writeTextToClipboard } from "../shell/platform/clipboard";

export type { BlockTarget } from "./friendsState";

/** The Friends tab: the sharing dashboard, its actions and the friends' collections. */
export interface FriendsSlice extends FriendsState {
  /** Loads the dashboard for the local collection's account; true when one is on screen after. */
  loadSharingDashboard(options?: DashboardLoadOptions): Promise<boolean>;
  forgetSharingDashboard(): void;
  loadSharedCollections(kind: SharedLoadKind): Promise<void>;
  refreshFriends(): Promise<void>;

  /** Keeps the typed Friend Code in upper case. */
  setFriendCodeText(text: string): void;
  setFriendSearchText(text: string): void;
  toggleLeagueFriend(accountKey: string): void;
  toggleAllLeagueFriends(): void;
  toggleIncomingRequest(requestId: string): void;
  toggleAllIncomingRequests(): void;

  copyFriendCode(): Promise<void>;
  sendFriendCode(): Promise<void>;
  sendToLeagueFriend(candidate: LeagueFriendCandidate): Promise<void>;
  sendToSelectedLeagueFriends(): Promise<void>;
  acceptRequest(request: ShareRequest): Promise<void>;
  acceptSelectedRequests(): Promise<void>;
  declineRequest(request: ShareRequest): Promise<void>;
  cancelRequest(request: ShareRequest): Promise<void>;
  removeFriend(friend: Friendship): Promise<void>;
  /** Opens the block confirmation for a friend or for the requester of an incoming request. */
  askToBlock(target: Friendship | ShareRequest): void;
  closeBlockConfirmation(): void;
  confirmBlock(): Promise<void>;
  unblockAccount(blocked: BlockedAccount): Promise<void>;
}

function blockTargetOf(blockerKey: string, target: Friendship | ShareRequest): BlockTarget {
  return "ownerRiotAccountId" in target
    ? {
        displayName: target.ownerDisplayName,
        blockerKey,
        blockedKey: target.ownerRiotAccountId,
        requestId: null,
      }
    : {
        displayName: target.requesterDisplayName,
        blockerKey,
        blockedKey: target.requesterRiotAccountId,
        requestId: target.id,
      };
}

/** The Friends tab's slice; `leagueFriends` reads the client's friend list (the host's by default). */
export function createFriendsSlice(
  gateway: () => CloudGateway,
  leagueFriends: () => Promise<LeagueFriend[]> = requestLeagueFriends,
): AppSlice<FriendsSlice> {
  return (set, get) => {
    const context: FriendsContext = {
      set,
      get,
      gateway,
      leagueFriends,
      now: () => new Date(),
      loads: createDashboardLoads(),
    };
    return {
      ...FRIENDS_EMPTY,
      loadSharingDashboard: (options) => loadDashboard(context, options),
      forgetSharingDashboard: () => forgetDashboardCache(context),
      loadSharedCollections: (kind) => loadSharedCollections(context, kind),
      refreshFriends: () => actions.refreshFriends(context),

      setFriendCodeText: (text) => set({ friendCodeText: friendCodeText(text) }),
      setFriendSearchText: (text) => set({ friendSearchText: text }),
      toggleLeagueFriend: (key) =>
        set({ selectedLeagueFriends: toggledOne(get().selectedLeagueFriends, key) }),
      toggleAllLeagueFriends: () => {
        const all = get().sharingDashboard?.leagueFriends.map((candidate) => candidate.accountKey) ?? [];
        set({ selectedLeagueFriends: toggledAll(get().selectedLeagueFriends, all) });
      },
      toggleIncomingRequest: (id) =>
        set({ selectedIncomingRequests: toggledOne(get().selectedIncomingRequests, id) }),
      toggleAllIncomingRequests: () => {
        const all = get().sharingDashboard?.incomingRequests.map((request) => request.id) ?? [];
        set({ selectedIncomingRequests: toggledAll(get().selectedIncomingRequests, all) });
      },

      copyFriendCode: async () => {
        const code = get().sharingDashboard?.shareId ?? "";
        if (code === "") {
          get().setStatusMessage("Load your collection to generate a Friend Code.");
          return;
        }
        const copied = await writeTextToClipboard(code);
        if (copied.ok) {
          get().setStatusMessage("Copied Friend Code.");
          get().showToast("success", "Friend Code copied");
        } else {
          get().setStatusMessage(copied.message || "Copy failed");
          get().showToast("error", "Copy failed");
        }
      },
      sendFriendCode: () => actions.sendFriendCode(context),
      sendToLeagueFriend: (candidate) => actions.sendToLeagueFriend(context, candidate),
      sendToSelectedLeagueFriends: () => actions.sendToSelectedLeagueFriends(context),
      acceptRequest: (request) => actions.acceptRequest(context, request),
      acceptSelectedRequests: () => actions.acceptSelectedRequests(context),
      declineRequest: (request) => actions.declineRequest(context, request),
      cancelRequest: (request) => actions.cancelRequest(context, request),
      removeFriend: (friend) => actions.removeFriend(context, friend),
      askToBlock: (target) => {
        const blocker = get().sharingDashboard?.accountKey;
        if (blocker) set({ blockTarget: blockTargetOf(blocker, target) });
      },
      closeBlockConfirmation: () => set({ blockTarget: null }),
      confirmBlock: () => actions.confirmBlock(context),
      unblockAccount: (blocked) => actions.unblockAccount(context, blocked),
    };
  };
}

/**
 * An account switch or a sign-out leaves nothing of the previous account's friends on the
 * Friends tab: the dashboard, its ticks and typed texts. (Their collections are the cloud's,
 * which empties them on the same occasions.)
 */
export function friendsReset(): FriendsState {
  return FRIENDS_EMPTY;
}
