import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../shell/storeContext";
import { selectAddControlsLocked } from "../friendsSelectors";
import { allSelected } from "../../cloud/model/friendsPanels";
import { EmptyPanel, FriendRow, FriendsPanel, NO_ENTRIES } from "./FriendRow";

/** League friends who sync with Dravolin and are not connected yet, with single and bulk sending. */
export function LeagueFriendsPanel() {
  const labels = useAppStore((state) => selectDictionary(state));
  const candidates = useAppStore((state) => state.sharingDashboard?.leagueFriends ?? NO_ENTRIES);
  const selected = useAppStore((state) => state.selectedLeagueFriends);
  const locked = useAppStore(selectAddControlsLocked);
  const toggle = useAppStore((state) => state.toggleLeagueFriend);
  const toggleAll = useAppStore((state) => state.toggleAllLeagueFriends);
  const send = useAppStore((state) => state.sendToLeagueFriend);
  const sendSelected = useAppStore((state) => state.sendToSelectedLeagueFriends);
  const every = allSelected(
    selected,
    candidates.map((candidate) => candidate.accountKey),
  );
  return (
    <FriendsPanel
      title={labels.access.leagueFriends}
      description={labels.access.leagueFriendsDescription}
      tools={
        candidates.length > 0 && (
          <>
            <button
              type="button"
              className="button"
              title="Toggle all League friends"
              aria-pressed={every}
              disabled={locked}
              onClick={toggleAll}
            >
              Select All
            </button>
            <button
              type="button"
              className="button button--primary"
              disabled={locked || selected.length === 0}
              onClick={() => void sendSelected()}
            >
              {labels.common.send}
            </button>
          </>
        )
      }
    >
      {candidates.length === 0 ? (
        <EmptyPanel title={labels.access.noLeagueFriends} detail={labels.access.noLeagueFriendsDescription} />
      ) : (
        <ul className="friends-list">
          {candidates.map((candidate) => (
            <FriendRow
              key={candidate.id}
              name={candidate.displayName}
              detail="Available from your League friends list"
              lead={
                <input
                  type="checkbox"
                  className="friend-check"
                  aria-label={`Select ${candidate.displayName}`}
                  checked={selected.includes(candidate.accountKey)}
                  disabled={locked}
                  onChange={() => toggle(candidate.accountKey)}
                />
              }
            >
              <button type="button" className="button" disabled={locked} onClick={() => void send(candidate)}>
                {labels.common.send}
              </button>
            </FriendRow>
          ))}
        </ul>
      )}
    </FriendsPanel>
  );
}
