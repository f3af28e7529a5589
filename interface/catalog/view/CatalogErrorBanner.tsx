import { useAppStore } from "../../app/useAppStore";

/**
 * The last catalog load failure, in words a player can act on, above the tab content until the
 * next load, with a way to try again without restarting and to copy the full text for a report.
 * Without a failure, a quiet note about the catalog in use (English texts standing in) when there
 * is one.
 */
export function CatalogErrorBanner() {
  const detail = useAppStore((state) => state.catalogError);
  const sentence = useAppStore((state) => state.catalogErrorSentence);
  const note = useAppStore((state) => state.catalogNote);
  const retryCatalog = useAppStore((state) => state.retryCatalog);
  const copyCatalogError = useAppStore((state) => state.copyCatalogError);
  if (detail === "") {
    if (note === "") return null;
    return (
      <div className="banner banner--note" role="status">
        <span className="banner-message">{note}</span>
      </div>
    );
  }
  return (
    <div className="banner banner--danger banner--with-action" role="alert">
      <span className="banner-message" title={detail}>
        {sentence !== "" ? sentence : detail}
      </span>
      <button type="button" className="button banner-action" onClick={retryCatalog}>
        Retry
      </button>
      <button type="button" className="button banner-action" onClick={() => void copyCatalogError()}>
        Copy error
      </button>
    </div>
  );
}
