import { BuildView } from "../../builder/view/BuildView";
import { FriendsView } from "../../friends/view/FriendsView";
import { selectDictionary } from "../selectors";
import { useAppStore } from "../storeContext";

/** The active tab's view. */
export function TabContent() {
  const tab = useAppStore((state) => state.activeTab);
  const heading = useAppStore((state) => selectDictionary(state).tabs[tab]);
  if (tab === "builder") {
    return (
      <section className="tab-view tab-view--builder" data-tab={tab}>
        {/* The builder's layout has no room for a visible title; screen readers still get one. */}
        <h1 className="visually-hidden">{heading}</h1>
        <BuildView />
      </section>
    );
  }
  if (tab === "access") {
    return (
      <section className="tab-view" data-tab={tab}>
        <FriendsView />
      </section>
    );
  }
  return (
    <section className="tab-view" data-tab={tab}>
      <h1 className="tab-heading">{heading}</h1>
    </section>
  );
}
