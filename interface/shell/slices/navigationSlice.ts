import type { ShellSlice } from "../shellState";

/** The six tabs, in header order. */
export const TABS = ["builder", "access", "saved", "data", "about", "settings"] as const;

export type Tab = (typeof TABS)[number];

/** Which tab is shown and whether the Build tab's skin picker covers its slot cards. */
export interface NavigationSlice {
  /** Never stored: every launch opens on the Build tab. */
  readonly activeTab: Tab;
  /** Id of the slot whose skin picker is open, or null. */
  readonly pickerSlotId: string | null;
  /** Makes the tab active; pressing any tab button, the active one included, closes the picker. */
  selectTab(tab: Tab): void;
  openPicker(slotId: string): void;
  closePicker(): void;
}

export const createNavigationSlice: ShellSlice<NavigationSlice> = (set) => ({
  activeTab: "builder",
  pickerSlotId: null,
  selectTab: (tab) => set({ activeTab: tab, pickerSlotId: null }),
  openPicker: (slotId) => set({ pickerSlotId: slotId }),
  closePicker: () => set({ pickerSlotId: null }),
});

export const navigationReset = () => ({ activeTab: "builder" as const, pickerSlotId: null });
