import type { SharingDashboard } from "./model/sharingDashboard";

/** Whom the block confirmation is about, and how the block is sent. */
export interface BlockTarget {
  readonly displayName: string;
  readonly blockerKey: string;
  readonly blockedKey: string;
  /** Set only when blocking from an incoming request. */
  readonly requestId: string | null;
}

/** The Friends tab's state. */
export interface FriendsState {
  readonly sharingDashboard: SharingDashboard | null;
  readonly dashboardLoading: boolean;
  /** Why the last dashboard load failed, in words for the player; "" after a load that worked. */
  readonly dashboardError: string;
  /** A sharing action runs; only one at a time. */
  readonly sharingBusy: boolean;
  /** The Add Friend field, kept in upper case. */
  readonly friendCodeText: string;
  readonly friendSearchText: string;
  /** Account keys of the ticked League friends. */
  readonly selectedLeagueFriends: readonly string[];
  /** Ids of the ticked incoming requests. */
  readonly selectedIncomingRequests: readonly string[];
  readonly blockTarget: BlockTarget | null;
  /** "<cloud user uid>:<collection identity>" of the last dashboard that arrived, or null. */
  readonly dashboardCacheKey: string | null;
}

export const FRIENDS_EMPTY: FriendsState = {
  sharingDashboard: null,
  dashboardLoading: false,
  dashboardError: "",
  sharingBusy: false,
  friendCodeText: "",
  friendSearchText: "",
  selectedLeagueFriends: [],
  selectedIncomingRequests: [],
  blockTarget: null,
  dashboardCacheKey: null,
};
