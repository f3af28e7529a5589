import { useLayoutEffect, useRef } from "react";
import { selectDictionary } from "../../shell/selectors";
import { useAppStore } from "../../app/useAppStore";
import { friendCodeInput } from "../friendCodeInput";
import { selectAddControlsLocked } from "../friendsSelectors";
import { FriendsPanel } from "./FriendRow";

/** "Your Friend Code" and "Add Friend". */
export function AddFriendPanels() {
  const labels = useAppStore((state) => selectDictionary(state));
  const dashboard = useAppStore((state) => state.sharingDashboard);
  const locked = useAppStore(selectAddControlsLocked);
  const code = useAppStore((state) => state.friendCodeText);
  const setCode = useAppStore((state) => state.setFriendCodeText);
  const send = useAppStore((state) => state.sendFriendCode);
  const copy = useAppStore((state) => state.copyFriendCode);
  const registered = dashboard?.isCloudRegistered === true;
  // After a failed dashboard load the collection is loaded all right: the banner above says what failed.
  const failed = useAppStore((state) => state.dashboardError !== "" && state.sharingDashboard === null);
  const field = useRef<HTMLInputElement>(null);
  // Where the caret goes once the reformatted text is drawn; React alone would put it at the end.
  const caret = useRef<number | null>(null);
  useLayoutEffect(() => {
    if (caret.current === null || field.current === null) return;
    field.current.setSelectionRange(caret.current, caret.current);
    caret.current = null;
  }, [code]);
  return (
    <>
      <FriendsPanel title={labels.access.friendCode}>
        <div className="friends-code-row">
          <code className="friends-code">
            {registered ? dashboard.shareId : failed ? "—" : "Load Collection first"}
          </code>
          <button type="button" className="button" disabled={!registered} onClick={() => void copy()}>
            {labels.common.copy}
          </button>
        </div>
      </FriendsPanel>
      <FriendsPanel title={labels.access.addFriend} description={labels.access.addFriendDescription}>
        <form
          className="friends-code-row"
          onSubmit={(event) => {
            event.preventDefault();
            if (!locked && code.trim() !== "") void send();
          }}
        >
          <input
            ref={field}
            className="friends-input"
            aria-label={labels.access.friendCodeDescription}
            placeholder="DQ-XXXX-XXXX-XXXX"
            value={code}
            disabled={locked}
            spellCheck={false}
            autoComplete="off"
            onChange={(event) => {
              const typed = event.target.value;
              const next = friendCodeInput(typed, event.target.selectionStart ?? typed.length);
              caret.current = next.caret;
              setCode(next.text);
            }}
          />
          <button type="submit" className="button button--primary" disabled={locked || code === ""}>
            {labels.common.send}
          </button>
        </form>
      </FriendsPanel>
    </>
  );
}
