import { useAppStore } from "../../app/useAppStore";
import type { AppState } from "../../app/appState";
import { useShallow } from "zustand/react/shallow";

/** Reads several values from the store at once; redraws when any of them changes. */
export function useBuilderState<T extends object>(selector: (state: AppState) => T): T {
  return useAppStore(useShallow(selector));
}
