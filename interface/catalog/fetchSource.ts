import { errorText } from "../shell/host";

/** A failed download, carrying the text shown in the catalog error banner. */
export class CatalogFetchError extends Error {
  override readonly name = "CatalogFetchError";
}

export type FetchFunction = (url: string, init?: RequestInit) => Promise<Response>;

/**
 * How long one catalog file may take, answer and body together. The largest file is a few
 * megabytes, so this is generous even on a slow line; it exists so that a server that never
 * answers fails the load (which can then be retried) instead of holding it for the whole run.
 */
export const CATALOG_REQUEST_TIME_LIMIT_MS = 60_000;

export interface FetchOptions {
  readonly timeLimitMs?: number;
}

export function timeLimitMessage(url: string, timeLimitMs: number): string {
  return `Could not load ${url} (no answer within ${timeLimitMs / 1000} seconds).`;
}

/** Runs one download, failing it (and cancelling the request) when it outlasts the limit. */
async function withinTimeLimit<T>(
  url: string,
  { timeLimitMs = CATALOG_REQUEST_TIME_LIMIT_MS }: FetchOptions,
  download: (signal: AbortSignal) => Promise<T>,
): Promise<T> {
  const controller = new AbortController();
  let timer: ReturnType<typeof setTimeout> | undefined;
  const expired = new Promise<never>((_, reject) => {
    timer = setTimeout(() => {
      reject(new CatalogFetchError(timeLimitMessage(url, timeLimitMs)));
      controller.abort();
    }, timeLimitMs);
  });
  try {
    return await Promise.race([download(controller.signal), expired]);
  } finally {
    clearTimeout(timer);
  }
}

async function get(fetchImpl: FetchFunction, url: string, signal: AbortSignal): Promise<Response> {
  let response: Response;
  try {
    // The catalog servers are public: nothing of ours (cookies, credentials) goes with the request.
    response = await fetchImpl(url, { credentials: "omit", signal });
  } catch (error) {
    throw new CatalogFetchError(errorText(error));
  }
  if (!response.ok) throw new CatalogFetchError(`Could not load ${url} (${response.status}).`);
  return response;
}

async function bodyText(response: Response): Promise<string> {
  try {
    return await response.text();
  } catch (error) {
    throw new CatalogFetchError(errorText(error));
  }
}

/** Downloads one file and parses it as JSON. */
export function fetchJson(
  fetchImpl: FetchFunction,
  url: string,
  options: FetchOptions = {},
): Promise<unknown> {
  return withinTimeLimit(url, options, async (signal) => {
    const text = await bodyText(await get(fetchImpl, url, signal));
    try {
      return JSON.parse(text) as unknown;
    } catch (error) {
      throw new CatalogFetchError(errorText(error));
    }
  });
}

/** Downloads one file as text. */
export function fetchText(
  fetchImpl: FetchFunction,
  url: string,
  options: FetchOptions = {},
): Promise<string> {
  return withinTimeLimit(url, options, async (signal) => bodyText(await get(fetchImpl, url, signal)));
}
