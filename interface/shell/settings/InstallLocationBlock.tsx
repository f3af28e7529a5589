import { useShallow } from "zustand/react/shallow";
import { selectDictionary } from "../selectors";
import { useShellStore } from "../storeContext";
import { installBlockText } from "./installBlockText";

/** Where League is installed, and the two ways to find it when it is not known. */
export function InstallLocationBlock() {
  const { labels, status, searching } = useShellStore(
    useShallow((state) => ({
      labels: selectDictionary(state).settings,
      status: state.installStatus,
      searching: state.installSearching,
    })),
  );
  const scan = useShellStore((state) => state.scanInstallLocation);
  const choose = useShellStore((state) => state.chooseInstallLocation);
  const text = installBlockText(status, labels);
  return (
    <section className="install-block" aria-labelledby="install-block-title">
      <div className="install-block-head">
        <h2 id="install-block-title" className="install-block-title">
          {text.title}
        </h2>
        <span className={text.found ? "install-pill install-pill--found" : "install-pill"}>{text.pill}</span>
      </div>
      <p className="install-block-line">{text.line}</p>
      <div className="install-block-actions">
        <button
          type="button"
          className="button button--primary"
          disabled={searching}
          onClick={() => void scan()}
        >
          {searching ? labels.scanning : labels.scanForLocation}
        </button>
        <button type="button" className="button" disabled={searching} onClick={() => void choose()}>
          {labels.manualLeagueLocation}
        </button>
      </div>
    </section>
  );
}
