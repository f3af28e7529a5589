import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { friendTime, matchingFriends } from "../model/friendsPanels";
import { OPTIMISTIC_PREFIX } from "../model/optimisticChanges";
import { EmptyPanel, FriendRow, FriendsPanel, NO_ENTRIES } from "./FriendRow";

/** The Dravolin friends, searchable by name, to remove or block. */
export function FriendsListPanel() {
  const labels = useAppStore((state) => selectDictionary(state));
  const friends = useAppStore((state) => state.sharingDashboard?.friends ?? NO_ENTRIES);
  const search = useAppStore((state) => state.friendSearchText);
  const setSearch = useAppStore((state) => state.setFriendSearchText);
  const busy = useAppStore((state) => state.sharingBusy);
  const remove = useAppStore((state) => state.removeFriend);
  const askToBlock = useAppStore((state) => state.askToBlock);
  const shown = matchingFriends(friends, search);
  return (
    <FriendsPanel
      title={labels.access.friends}
      tools={
        friends.length > 0 && (
          <input
            type="search"
            className="friends-input"
            aria-label={labels.access.searchFriends}
            placeholder={labels.access.searchFriends}
            value={search}
            onChange={(event) => setSearch(event.target.value)}
          />
        )
      }
    >
      {friends.length === 0 ? (
        <EmptyPanel title={labels.access.noFriends} detail={labels.access.noFriendsDescription} />
      ) : shown.length === 0 ? (
        <EmptyPanel title="No friends found" detail="Try a different name." />
      ) : (
        <ul className="friends-list">
          {shown.map((friend) => {
            const since = friendTime(friend.grantedAt);
            return (
              <FriendRow
                key={friend.id}
                name={friend.ownerDisplayName}
                detail={since ? `Friends since ${since}` : "Dravolin friend"}
                waiting={friend.id.startsWith(OPTIMISTIC_PREFIX)}
              >
                <button type="button" className="button" disabled={busy} onClick={() => void remove(friend)}>
                  {labels.common.remove}
                </button>
                <button
                  type="button"
                  className="button button--danger"
                  disabled={busy}
                  onClick={() => askToBlock(friend)}
                >
                  {labels.common.block}
                </button>
              </FriendRow>
            );
          })}
        </ul>
      )}
    </FriendsPanel>
  );
}

/** Accounts this Riot account has blocked. */
export function BlockedAccountsPanel() {
  const labels = useAppStore((state) => selectDictionary(state));
  const blocked = useAppStore((state) => state.sharingDashboard?.blockedAccounts ?? NO_ENTRIES);
  const busy = useAppStore((state) => state.sharingBusy);
  const unblock = useAppStore((state) => state.unblockAccount);
  return (
    <FriendsPanel title={labels.access.blockedAccounts}>
      {blocked.length === 0 ? (
        <EmptyPanel title={labels.access.noBlockedAccounts} />
      ) : (
        <ul className="friends-list">
          {blocked.map((account) => {
            const at = friendTime(account.createdAt);
            return (
              <FriendRow
                key={account.id}
                name={account.blockedDisplayName}
                detail={at ? `Blocked ${at}` : "Blocked in Dravolin"}
              >
                <button
                  type="button"
                  className="button"
                  disabled={busy}
                  onClick={() => void unblock(account)}
                >
                  {labels.common.unblock}
                </button>
              </FriendRow>
            );
          })}
        </ul>
      )}
    </FriendsPanel>
  );
}
