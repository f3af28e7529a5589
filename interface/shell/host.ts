import { resolveDeployment, type Deployment } from "./deployment";
import type { HostCommand, HostCommandParameters, HostCommandResult } from "./hostCommandMap";

/** What the desktop host injects at document start. */
interface HostBridge {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  /** A call whose one binary argument travels as bytes; hosts without binary calls lack it. */
  send?(command: string, args: Record<string, unknown>, bytes: ArrayBuffer): Promise<unknown>;
  /** Where `send` makes its calls, for a worker to make them itself. */
  binaryCalls?: string;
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

/** True when the host takes binary arguments (an ArrayBuffer) as bytes. */
export function hasBinaryCalls(): boolean {
  return typeof bridge()?.send === "function";
}

/** The address of the host's binary calls; null where it takes none. */
export function binaryCallsUrl(): string | null {
  const url = bridge()?.binaryCalls;
  return hasBinaryCalls() && typeof url === "string" && url !== "" ? url : null;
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
  const { fields, bytes } = splitBinary(args ?? {});
  try {
    if (bytes === undefined) return (await host.invoke(command, fields)) as HostCommandResult<C>;
    if (!host.send) throw `The Dravolin desktop host cannot take binary data for ${command}.`;
    return (await host.send(command, fields, bytes)) as HostCommandResult<C>;
  } catch (error) {
    throw errorText(error);
  }
}

/**
 * Takes a command's binary argument (an ArrayBuffer; a command has at most one) out of its
 * arguments: it goes to the host as bytes, beside the rest.
 */
function splitBinary(args: object): { fields: Record<string, unknown>; bytes: ArrayBuffer | undefined } {
  const fields: Record<string, unknown> = {};
  let bytes: ArrayBuffer | undefined;
  for (const [key, value] of Object.entries(args)) {
    if (value instanceof ArrayBuffer) bytes = value;
    else fields[key] = value;
  }
  return { fields, bytes };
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
