import { useEffect, type ReactNode } from "react";
import { launchShell } from "../startup/launch";
import type { AppStore } from "../store";
import { AppStoreProvider } from "../storeContext";
import { AppShell } from "./AppShell";
import { RenderErrorGuard } from "./RenderErrorGuard";

/**
 * Runs the launch's background work once the interface has been drawn, for as long as the
 * window lives. It sits outside the render-error guard so that a drawing failure (and "Try
 * again") never restarts or stops it.
 */
function Lifetime({ store, children }: { store: AppStore; children: ReactNode }) {
  useEffect(() => launchShell(store), [store]);
  return children;
}

export function DravolinApp({ store }: { store: AppStore }) {
  return (
    <Lifetime store={store}>
      <RenderErrorGuard>
        <AppStoreProvider store={store}>
          <AppShell />
        </AppStoreProvider>
      </RenderErrorGuard>
    </Lifetime>
  );
}
