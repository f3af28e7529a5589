import { BuildView } from "../../builder/view/BuildView";
import { AboutView } from "../about/AboutView";
import { DataView } from "../data/DataView";
import { SettingsView } from "../settings/SettingsView";
import { selectDictionary } from "../selectors";
import type { Tab } from "../slices/navigationSlice";
import { useAppStore } from "../storeContext";

/** The Data and About tabs are written in English only, their headings included. */
const ENGLISH_HEADINGS: Partial<Record<Tab, string>> = { data: "Data", about: "About" };

/** The active tab's view. */
export function TabContent() {
  const tab = useAppStore((state) => state.activeTab);
  const label = useAppStore((state) => selectDictionary(state).tabs[tab]);
  const heading = ENGLISH_HEADINGS[tab] ?? label;
  if (tab === "builder") {
    return (
      <section className="tab-view tab-view--builder" data-tab={tab}>
        {/* The builder's layout has no room for a visible title; screen readers still get one. */}
        <h1 className="visually-hidden">{heading}</h1>
        <BuildView />
      </section>
    );
  }
  return (
    <section className="tab-view" data-tab={tab}>
      <h1 className="tab-heading">{heading}</h1>
      {tab === "data" && <DataView />}
      {tab === "about" && <AboutView />}
      {tab === "settings" && <SettingsView />}
    </section>
  );
}
