import { accountKeyOf } from "../../cloud/model/accountKey";
import type { LeagueFriend } from "../../shell/hostRecords";

/** The most League friend keys a dashboard load sends; the cloud refuses longer lists. */
export const LEAGUE_FRIEND_KEYS_LIMIT = 300;

/**
 * The account keys of the League friends, as the cloud names them: each friend's puuid trimmed
 * and lower-cased (the identity every account key is formed from), without empty ones, the
 * player's own account or repeats, and no more than the first LEAGUE_FRIEND_KEYS_LIMIT.
 * `ownPuuid` is the active summoner's puuid.
 */
export async function leagueFriendKeys(
  friends: readonly LeagueFriend[],
  ownPuuid: string,
): Promise<string[]> {
  const own = ownPuuid.trim().toLowerCase();
  const identities = new Set<string>();
  for (const friend of friends) {
    const identity = typeof friend.puuid === "string" ? friend.puuid.trim().toLowerCase() : "";
    if (identity !== "" && identity !== own) identities.add(identity);
    if (identities.size === LEAGUE_FRIEND_KEYS_LIMIT) break;
  }
  return Promise.all([...identities].map(accountKeyOf));
}
