import type { CloudGateway } from "../cloud/cloudGateway";
import type { LeagueFriend } from "../shell/hostRecords";
import type { AppState } from "../app/appState";
import type { FriendsState } from "./friendsState";

/** What the Friends tab's flows work with; one per store. */
export interface FriendsContext {
  /** Writes the friends feature's own fields. */
  readonly set: (patch: Partial<FriendsState>) => void;
  readonly get: () => AppState;
  readonly gateway: () => CloudGateway;
  /** The League client's friend list (`league_friends`); rejects with the host's text. */
  readonly leagueFriends: () => Promise<LeagueFriend[]>;
  readonly now: () => Date;
  readonly loads: DashboardLoads;
}

/** The dashboard loads under way: one per cache key, and only the latest one started applies. */
export interface DashboardLoads {
  readonly inFlight: Map<string, Promise<boolean>>;
  latest: number;
}

export function createDashboardLoads(): DashboardLoads {
  return { inFlight: new Map(), latest: 0 };
}
