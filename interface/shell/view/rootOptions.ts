import type { RootOptions } from "react-dom/client";

/**
 * How the interface's root is created. React reports every failure an error boundary catches on
 * the console by itself; the render-error guard already writes the one entry the interface keeps
 * for it ("Dravolin render error", with the failure and where it happened), so React's own copy
 * is left out.
 */
export const ROOT_OPTIONS: RootOptions = {
  onCaughtError: () => {},
};
