import { selectDictionary } from "../selectors";
import { useAppStore } from "../storeContext";

/** The active tab's view. */
export function TabContent() {
  const tab = useAppStore((state) => state.activeTab);
  const heading = useAppStore((state) => selectDictionary(state).tabs[tab]);
  return (
    <section className="tab-view" data-tab={tab}>
      <h1 className="tab-heading">{heading}</h1>
    </section>
  );
}
