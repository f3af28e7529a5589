import type { LastSyncError } from "../cloud/cloudSlice";
import { useAppStore } from "../app/useAppStore";
import { syncErrorTime } from "./syncErrorText";

/** The last failed upload, kept until an upload succeeds, so the user can copy it for a report. */
export function LastSyncErrorBanner({ error }: { error: LastSyncError }) {
  const copy = useAppStore((state) => state.copyLastSyncError);
  return (
    <section className="sync-error" aria-labelledby="sync-error-title">
      <div className="sync-error-text">
        <h2 id="sync-error-title" className="sync-error-title">
          Last sync error
        </h2>
        <p className="sync-error-message">{error.message}</p>
        <p className="sync-error-time">
          <time dateTime={error.at}>{syncErrorTime(error.at)}</time>
        </p>
      </div>
      <button type="button" className="button" onClick={() => void copy()}>
        Copy error
      </button>
    </section>
  );
}
