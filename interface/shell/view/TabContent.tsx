import { selectDictionary } from "../selectors";
import type { Tab } from "../slices/navigationSlice";
import { useShellStore } from "../storeContext";
import { useShellParts } from "./shellParts";

/** The Data and About tabs are written in English only, their headings included. */
const ENGLISH_HEADINGS: Partial<Record<Tab, string>> = { data: "Data", about: "About" };

/** The active tab's view. */
export function TabContent() {
  const tab = useShellStore((state) => state.activeTab);
  const label = useShellStore((state) => selectDictionary(state).tabs[tab]);
  const part = useShellParts().tabs[tab];
  if (!part) return null;
  const heading = ENGLISH_HEADINGS[tab] ?? label;
  const View = part.view;
  return (
    // Each tab's view may style its own section by the tab's class (the builder's fills the height).
    <section className={`tab-view tab-view--${tab}`} data-tab={tab}>
      {part.heading === "shown" && <h1 className="tab-heading">{heading}</h1>}
      {/* A view whose layout has no room for a visible title still gives screen readers one. */}
      {part.heading === "hidden" && <h1 className="visually-hidden">{heading}</h1>}
      <View />
    </section>
  );
}
