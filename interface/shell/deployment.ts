import defaults from "../../config/deployment.json";

/** The Firebase web configuration of the product's cloud project (a deployment setting). */
export interface FirebaseWebConfig {
  readonly apiKey: string;
  readonly authDomain: string;
  readonly projectId: string;
  readonly storageBucket: string;
  readonly messagingSenderId: string;
  readonly appId: string;
}

/** Where the interface finds the servers it talks to. */
export interface Deployment {
  /** Data Dragon base URL (no trailing slash). */
  ddragonUrl: string;
  /** CommunityDragon raw-file base URL (no trailing slash). */
  cdragonUrl: string;
  /** Base URL of a local cloud service; empty means the hosted cloud project. */
  cloudUrl: string;
  /** Update endpoint (the host's updater uses its own copy of this value). */
  updateUrl: string;
  /** The maker's donation page, opened from the About tab. */
  donationUrl: string;
  /** The cloud project's web configuration, used when no local cloud is named. */
  firebase: Partial<FirebaseWebConfig>;
}

/** Base URLs that paths are appended to; a trailing slash would double up. */
const BASE_URL_KEYS = ["ddragonUrl", "cdragonUrl", "cloudUrl", "updateUrl"] as const;
const KEYS = [...BASE_URL_KEYS, "donationUrl"] as const;

function trimSlash(url: string): string {
  return url.replace(/\/+$/, "");
}

/**
 * The deployment settings: the committed defaults, overridden by whatever the desktop host
 * handed over in its bridge script (it reads DRAVOLIN_*_URL from its environment at start).
 * The interface never reads overrides from anywhere else.
 */
export function resolveDeployment(fromHost: Partial<Record<string, unknown>> | undefined): Deployment {
  const result = { ...defaults } as Deployment;
  for (const key of KEYS) {
    const value = fromHost?.[key];
    if (typeof value === "string" && value !== "") result[key] = value;
  }
  for (const key of BASE_URL_KEYS) result[key] = trimSlash(result[key]);
  return result;
}
