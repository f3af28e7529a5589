import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { selectAddControlsLocked } from "../friendsSelectors";
import { allSelected } from "../model/friendsPanels";
import { BulkTools, EmptyPanel, FriendRow, FriendsPanel, NO_ENTRIES, RowTick } from "./FriendRow";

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
          <BulkTools
            selectAllTitle="Toggle all League friends"
            everySelected={every}
            selectAllDisabled={locked}
            onSelectAll={toggleAll}
            actionLabel={labels.common.send}
            actionDisabled={locked || selected.length === 0}
            onAction={() => void sendSelected()}
          />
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
                <RowTick
                  label={`Select ${candidate.displayName}`}
                  checked={selected.includes(candidate.accountKey)}
                  disabled={locked}
                  onToggle={() => toggle(candidate.accountKey)}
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
