import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { allSelected } from "../model/friendsPanels";
import { BulkTools, EmptyPanel, FriendRow, FriendsPanel, NO_ENTRIES, RowTick } from "./FriendRow";

/** Requests sent to this Riot account, to accept one by one or together, decline or block. */
export function IncomingRequestsPanel() {
  const labels = useAppStore((state) => selectDictionary(state));
  const requests = useAppStore((state) => state.sharingDashboard?.incomingRequests ?? NO_ENTRIES);
  const selected = useAppStore((state) => state.selectedIncomingRequests);
  const busy = useAppStore((state) => state.sharingBusy);
  const toggle = useAppStore((state) => state.toggleIncomingRequest);
  const toggleAll = useAppStore((state) => state.toggleAllIncomingRequests);
  const accept = useAppStore((state) => state.acceptRequest);
  const acceptSelected = useAppStore((state) => state.acceptSelectedRequests);
  const decline = useAppStore((state) => state.declineRequest);
  const askToBlock = useAppStore((state) => state.askToBlock);
  const every = allSelected(
    selected,
    requests.map((request) => request.id),
  );
  return (
    <FriendsPanel
      title={labels.access.incomingRequests}
      tools={
        <BulkTools
          selectAllTitle="Toggle all incoming requests"
          everySelected={every}
          selectAllDisabled={busy || requests.length === 0}
          onSelectAll={toggleAll}
          actionLabel={labels.common.accept}
          actionDisabled={busy || selected.length === 0}
          onAction={() => void acceptSelected()}
        />
      }
    >
      {requests.length === 0 ? (
        <EmptyPanel
          title={labels.access.noPendingRequests}
          detail="Friend requests sent to this Riot account will appear here."
        />
      ) : (
        <ul className="friends-list">
          {requests.map((request) => (
            <FriendRow
              key={request.id}
              name={request.requesterDisplayName}
              detail={`Wants to become Dravolin friends with ${request.targetDisplayName}`}
              lead={
                <RowTick
                  label={`Select request from ${request.requesterDisplayName}`}
                  checked={selected.includes(request.id)}
                  disabled={busy}
                  onToggle={() => toggle(request.id)}
                />
              }
            >
              <button type="button" className="button" disabled={busy} onClick={() => void decline(request)}>
                {labels.common.decline}
              </button>
              <button
                type="button"
                className="button button--danger"
                disabled={busy}
                onClick={() => askToBlock(request)}
              >
                {labels.common.block}
              </button>
              <button
                type="button"
                className="button button--primary"
                disabled={busy}
                onClick={() => void accept(request)}
              >
                {labels.common.accept}
              </button>
            </FriendRow>
          ))}
        </ul>
      )}
    </FriendsPanel>
  );
}

/** Requests this Riot account has sent and that wait for an answer. */
export function OutgoingRequestsPanel() {
  const labels = useAppStore((state) => selectDictionary(state));
  const requests = useAppStore((state) => state.sharingDashboard?.outgoingRequests ?? NO_ENTRIES);
  const busy = useAppStore((state) => state.sharingBusy);
  const cancel = useAppStore((state) => state.cancelRequest);
  return (
    <FriendsPanel title={labels.access.outgoingRequests}>
      {requests.length === 0 ? (
        <EmptyPanel
          title={labels.access.noOutgoingRequests}
          detail="Use a Friend Code to send a friend request."
        />
      ) : (
        <ul className="friends-list">
          {requests.map((request) => (
            <FriendRow
              key={request.id}
              name={request.targetDisplayName}
              detail={labels.access.pendingApproval}
            >
              <button type="button" className="button" disabled={busy} onClick={() => void cancel(request)}>
                {labels.common.cancel}
              </button>
            </FriendRow>
          ))}
        </ul>
      )}
    </FriendsPanel>
  );
}
