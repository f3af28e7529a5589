import { createContext, useContext, type ComponentType, type ReactNode } from "react";
import type { Tab } from "../slices/navigationSlice";

/** How a tab's title shows: as its heading, to screen readers only, or not at all (the view has its own). */
export type TabHeading = "shown" | "hidden" | "none";

export interface TabPart {
  readonly view: ComponentType;
  readonly heading: TabHeading;
}

/**
 * What the features put into the shell's page. The shell draws the frame (header, tab bar,
 * footer, dialogs) and leaves these places to whoever composes the app.
 */
export interface ShellParts {
  /** Controls in the header, after the League status pill. */
  readonly headerItems: readonly ComponentType[];
  /** Notices above the active tab. */
  readonly banners: readonly ComponentType[];
  /** Settings a feature keeps itself, shown after the theme and language. */
  readonly settingsItems: readonly ComponentType[];
  /** The view of each tab; the tab bar shows the tabs that have one, in its own order. */
  readonly tabs: Partial<Readonly<Record<Tab, TabPart>>>;
}

const NO_PARTS: ShellParts = { headerItems: [], banners: [], settingsItems: [], tabs: {} };

const PartsContext = createContext<ShellParts>(NO_PARTS);

export function ShellPartsProvider({ parts, children }: { parts: ShellParts; children: ReactNode }) {
  return <PartsContext.Provider value={parts}>{children}</PartsContext.Provider>;
}

export function useShellParts(): ShellParts {
  return useContext(PartsContext);
}
