import "./friends.css";
import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { selectFriendsNotReady, selectFriendsStatusLine } from "../friendsSelectors";
import { AddFriendPanels } from "./AddFriendPanels";
import { BlockConfirmation } from "./BlockConfirmation";
import { BlockedAccountsPanel, FriendsListPanel } from "./FriendsListPanel";
import { LeagueFriendsPanel } from "./LeagueFriendsPanel";
import { IncomingRequestsPanel, OutgoingRequestsPanel } from "./RequestPanels";

function RefreshIcon() {
  return (
    <svg className="icon" viewBox="0 0 24 24" width="18" height="18" aria-hidden="true" focusable="false">
      <path
        d="M19.5 12a7.5 7.5 0 1 1-2.2-5.3M19.5 4.5v4.4h-4.4"
        fill="none"
        stroke="currentColor"
        strokeWidth="1.8"
        strokeLinecap="round"
        strokeLinejoin="round"
      />
    </svg>
  );
}

/** The Friends tab: the sharing dashboard of the Riot account in use. */
export function FriendsView() {
  const labels = useAppStore((state) => selectDictionary(state));
  const notReady = useAppStore(selectFriendsNotReady);
  const statusLine = useAppStore(selectFriendsStatusLine);
  const loading = useAppStore((state) => state.dashboardLoading);
  const busy = useAppStore((state) => state.sharingBusy);
  const refresh = useAppStore((state) => state.refreshFriends);
  const failure = useAppStore((state) => (state.sharingDashboard ? "" : state.dashboardError));
  if (notReady) {
    return (
      <>
        <h1 className="visually-hidden">{labels.tabs.access}</h1>
        <p className="friends-not-ready">
          <strong>{notReady}</strong>
        </p>
      </>
    );
  }
  return (
    <div className="friends-view">
      <div className="friends-heading">
        <h1 className="tab-heading">{labels.tabs.access}</h1>
        <button
          type="button"
          className="icon-button"
          title={labels.access.refreshFriends}
          aria-label={labels.access.refreshFriends}
          disabled={loading || busy}
          onClick={() => void refresh()}
        >
          {loading ? <span className="spinner" aria-hidden="true" /> : <RefreshIcon />}
        </button>
      </div>
      <p className="friends-status" aria-live="polite">
        {statusLine}
      </p>
      {failure !== "" && (
        <div className="banner banner--danger banner--with-action" role="alert">
          <span className="banner-message">{failure}</span>
          <button
            type="button"
            className="button banner-action"
            disabled={loading || busy}
            onClick={() => void refresh()}
          >
            Retry
          </button>
        </div>
      )}
      <div className="friends-panels">
        <AddFriendPanels />
        <LeagueFriendsPanel />
        <IncomingRequestsPanel />
        <OutgoingRequestsPanel />
        <FriendsListPanel />
        <BlockedAccountsPanel />
      </div>
      <BlockConfirmation />
    </div>
  );
}
