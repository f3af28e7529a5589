// Types for the interface's tests, which start this server in-process.

export const DEFAULT_MIRROR: string;
export const DEFAULT_PORT: number;

export interface RunningMirror {
  /** Base URL of the server, e.g. http://127.0.0.1:4780 */
  url: string;
  /** Data Dragon base URL inside the mirror (url + "/ddragon"). */
  ddragonUrl: string;
  /** CommunityDragon base URL inside the mirror (url + "/cdragon"). */
  cdragonUrl: string;
  close(): Promise<void>;
}

/** Minimal request/response shapes, so the types do not depend on Node's type package. */
export interface MirrorRequest {
  method?: string;
  url?: string;
}

export function contentTypeOf(file: string): string;
export function mirrorFileFor(root: string, requestPath: string): Promise<{ file: string; size: number } | undefined>;
export function createMirrorHandler(root: string): (req: MirrorRequest, res: unknown) => Promise<void>;
export function startMirrorServer(options?: { root?: string; port?: number; host?: string }): Promise<RunningMirror>;
