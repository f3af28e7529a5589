import { selectCatalogError } from "../selectors";
import { useAppStore } from "../storeContext";

/**
 * The last catalog load failure, shown unchanged above the tab content until the next load,
 * with a way to try again without restarting.
 */
export function CatalogErrorBanner() {
  const message = useAppStore(selectCatalogError);
  const retryCatalog = useAppStore((state) => state.retryCatalog);
  if (message === "") return null;
  return (
    <div className="banner banner--danger banner--with-action" role="alert">
      <span className="banner-message">{message}</span>
      <button type="button" className="button banner-action" onClick={retryCatalog}>
        Retry
      </button>
    </div>
  );
}
