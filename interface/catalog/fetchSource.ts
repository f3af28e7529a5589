import { errorText } from "../shell/host";

/** A failed download, carrying the text shown in the catalog error banner. */
export class CatalogFetchError extends Error {
  override readonly name = "CatalogFetchError";
}

export type FetchFunction = (url: string, init?: RequestInit) => Promise<Response>;

async function get(fetchImpl: FetchFunction, url: string): Promise<Response> {
  let response: Response;
  try {
    // The catalog servers are public: nothing of ours (cookies, credentials) goes with the request.
    response = await fetchImpl(url, { credentials: "omit" });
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
export async function fetchJson(fetchImpl: FetchFunction, url: string): Promise<unknown> {
  const text = await bodyText(await get(fetchImpl, url));
  try {
    return JSON.parse(text) as unknown;
  } catch (error) {
    throw new CatalogFetchError(errorText(error));
  }
}

/** Downloads one file as text. */
export async function fetchText(fetchImpl: FetchFunction, url: string): Promise<string> {
  return bodyText(await get(fetchImpl, url));
}
