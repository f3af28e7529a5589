import { useShallow } from "zustand/react/shallow";
import { useAppStore } from "../../app/useAppStore";
import { selectCollectionButton } from "../syncSelectors";

/** The header's button that reads the collection from the League client. */
export function CollectionButton() {
  const button = useAppStore(useShallow(selectCollectionButton));
  const readCollection = useAppStore((state) => state.readCollection);
  const className = ["button", "collection-button", button.attention && "collection-button--attention"]
    .filter(Boolean)
    .join(" ");
  return (
    <button
      type="button"
      className={className}
      data-testid="collection-button"
      title={button.tooltip}
      disabled={!button.enabled}
      aria-busy={button.reading}
      onClick={() => void readCollection("button")}
    >
      {button.reading && <span className="collection-button-spinner" aria-hidden="true" />}
      {button.text}
    </button>
  );
}
