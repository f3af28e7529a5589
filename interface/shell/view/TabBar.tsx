import { selectDictionary } from "../selectors";
import { TABS } from "../slices/navigationSlice";
import { useAppStore } from "../storeContext";

export function TabBar() {
  const tabs = useAppStore((state) => selectDictionary(state).tabs);
  const activeTab = useAppStore((state) => state.activeTab);
  const selectTab = useAppStore((state) => state.selectTab);
  return (
    <nav className="tab-bar" aria-label="Sections">
      {TABS.map((tab) => (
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
