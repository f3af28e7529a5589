import { resolveDeployment, type Deployment } from "./deployment";
import type { HostCommand, HostCommandParameters, HostCommandResult } from "./hostCommandMap";

/** What the desktop host injects at document start. */
interface HostBridge {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  deployment?: Record<string, unknown>;
}

declare global {
  interface Window {
    __DRAVOLIN__?: HostBridge;
  }
}

function bridge(): HostBridge | undefined {
  return typeof window === "undefined" ? undefined : window.__DRAVOLIN__;
}

/** True inside the desktop app; false in a plain browser (development, tests). */
export function hasHost(): boolean {
  return bridge() !== undefined;
}

/** Message of a call made while no desktop host is present. */
export const NO_HOST_MESSAGE = "The Dravolin desktop host is not available.";

/**
 * Calls a host command. Resolves with the command's JSON result; rejects with the host's
 * message text (always a string, shown to the user as it stands). Names, arguments and results
 * are those of the command table in hostCommandMap.ts.
 */
export async function invoke<C extends HostCommand>(
  command: C,
  ...[args]: HostCommandParameters<C>
): Promise<HostCommandResult<C>> {
  const host = bridge();
  if (!host) throw NO_HOST_MESSAGE;
  try {
    return (await host.invoke(command, args ?? {})) as HostCommandResult<C>;
  } catch (error) {
    throw errorText(error);
  }
}

/** Turns whatever a rejected call carried into the text to show. */
export function errorText(error: unknown): string {
  if (typeof error === "string") return error;
  if (error instanceof Error) return error.message;
  return String(error);
}

let cachedDeployment: Deployment | undefined;

/** Server URLs for this run (committed defaults plus the host's overrides). */
export function deployment(): Deployment {
  cachedDeployment ??= resolveDeployment(bridge()?.deployment);
  return cachedDeployment;
}
