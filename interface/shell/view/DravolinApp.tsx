import { useEffect, type ReactNode } from "react";
import type { StoreApi } from "zustand/vanilla";
import type { ShellState } from "../shellState";
import { launchShell, type LaunchStep } from "../startup/launch";
import { AppStoreProvider } from "../storeContext";
import { AppShell } from "./AppShell";
import { RenderErrorGuard } from "./RenderErrorGuard";
import { ShellPartsProvider, type ShellParts } from "./shellParts";

interface AppProps<State extends ShellState> {
  readonly store: StoreApi<State>;
  readonly parts: ShellParts;
  readonly launchSteps: readonly LaunchStep<State>[];
}

/**
 * Runs the launch's background work once the interface has been drawn, for as long as the
 * window lives. It sits outside the render-error guard so that a drawing failure (and "Try
 * again") never restarts or stops it.
 */
function Lifetime<State extends ShellState>({
  store,
  launchSteps,
  children,
}: Omit<AppProps<State>, "parts"> & { children: ReactNode }) {
  useEffect(() => launchShell(store, launchSteps), [store, launchSteps]);
  return children;
}

export function DravolinApp<State extends ShellState>({ store, parts, launchSteps }: AppProps<State>) {
  return (
    <Lifetime store={store} launchSteps={launchSteps}>
      <RenderErrorGuard>
        <AppStoreProvider store={store}>
          <ShellPartsProvider parts={parts}>
            <AppShell />
          </ShellPartsProvider>
        </AppStoreProvider>
      </RenderErrorGuard>
    </Lifetime>
  );
}
