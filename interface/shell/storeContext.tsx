import { createContext, useContext, type ReactNode } from "react";
import { useStore } from "zustand";
import type { StoreApi } from "zustand/vanilla";
import type { ShellState, ShellStore } from "./shellState";

const StoreContext = createContext<ShellStore | null>(null);

/**
 * Gives the views the store. It is the whole interface's store; the shell reads its own part of
 * it, and features read theirs through app/useShellStore.
 */
export function AppStoreProvider<State extends ShellState>({
  store,
  children,
}: {
  store: StoreApi<State>;
  children: ReactNode;
}) {
  return <StoreContext.Provider value={store as unknown as ShellStore}>{children}</StoreContext.Provider>;
}

/** The store the views render from. */
export function useShellStoreApi(): ShellStore {
  const store = useContext(StoreContext);
  if (!store) throw new Error("The Dravolin store is missing from the view tree.");
  return store;
}

/** Reads one value of the shell's state and redraws when it changes. */
export function useShellStore<T>(selector: (state: ShellState) => T): T {
  return useStore(useShellStoreApi(), selector);
}
