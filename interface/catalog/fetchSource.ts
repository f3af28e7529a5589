import { errorText } from "../shell/host";

/**
 * A failed download. Its message is the technical account (which file, what answer), kept for a
 * report; `sentence` is what the catalog banner tells the player; `status` the HTTP status of an
 * error answer.
 */
export class CatalogFetchError extends Error {
  override readonly name = "CatalogFetchError";
  constructor(
    message: string,
    readonly sentence: string = UNREADABLE,
    readonly status?: number,
  ) {
    super(message);
  }
}

const RETRY = "Check your internet connection, then press Retry.";
const UNREACHABLE = `The skin catalog could not be downloaded. ${RETRY}`;
const UNREADABLE = "The skin catalog server sent data Dravolin cannot read. Press Retry later.";

/** The banner's sentence for an error answer from a catalog server. */
export function statusSentence(status: number): string {
  return `The skin catalog could not be downloaded: its server answered with error ${status}. Press Retry in a moment.`;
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
      reject(
        new CatalogFetchError(
          timeLimitMessage(url, timeLimitMs),
          `The skin catalog server did not answer in time. ${RETRY}`,
        ),
      );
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
    throw new CatalogFetchError(errorText(error), UNREACHABLE);
  }
  if (!response.ok) {
    throw new CatalogFetchError(
      `Could not load ${url} (${response.status}).`,
      statusSentence(response.status),
      response.status,
    );
  }
  return response;
}

async function bodyText(response: Response): Promise<string> {
  try {
    return await response.text();
  } catch (error) {
    throw new CatalogFetchError(errorText(error), UNREACHABLE);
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
