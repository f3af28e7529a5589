import { selectCatalogError } from "../selectors";
import { useAppStore } from "../storeContext";

/** The last catalog load failure, shown unchanged above the tab content until the next load. */
export function CatalogErrorBanner() {
  const message = useAppStore(selectCatalogError);
  if (message === "") return null;
  return (
    <div className="banner banner--danger" role="alert">
      {message}
    </div>
  );
}
