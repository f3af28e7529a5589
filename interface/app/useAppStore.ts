import { useStore } from "zustand";
import { useShellStoreApi } from "../shell/storeContext";
import type { AppState, AppStore } from "./appState";

/** The store the views render from; the one store the app gives the shell is the whole `AppState`. */
export function useAppStoreApi(): AppStore {
  return useShellStoreApi() as unknown as AppStore;
}

/** Reads one value from the store and redraws when it changes. */
export function useAppStore<T>(selector: (state: AppState) => T): T {
  return useStore(useAppStoreApi(), selector);
}
