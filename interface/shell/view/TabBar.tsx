import { selectDictionary } from "../selectors";
import { TABS } from "../slices/navigationSlice";
import { useShellStore } from "../storeContext";
import { useShellParts } from "./shellParts";

export function TabBar() {
  const tabs = useShellStore((state) => selectDictionary(state).tabs);
  const activeTab = useShellStore((state) => state.activeTab);
  const selectTab = useShellStore((state) => state.selectTab);
  const views = useShellParts().tabs;
  return (
    <nav className="tab-bar" aria-label="Sections">
      {TABS.filter((tab) => views[tab]).map((tab) => (
        <button
          key={tab}
          type="button"
          className={tab === activeTab ? "tab-button tab-button--active" : "tab-button"}
          aria-current={tab === activeTab ? "page" : undefined}
          onClick={() => selectTab(tab)}
        >
          {tabs[tab]}
        </button>
      ))}
    </nav>
  );
}
