import { accountKeyOf } from "./accountKey";
import type { LeagueFriend } from "../../shell/hostRecords";

/**
 * The account keys of the League friends, as the cloud names them: each friend's puuid trimmed
 * and lower-cased (the identity every account key is formed from), without empty ones, the
 * player's own account or repeats. `ownPuuid` is the active summoner's puuid.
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
  }
  return Promise.all([...identities].map(accountKeyOf));
}
