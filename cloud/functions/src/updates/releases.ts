/**
 * Where releases live. The operator's publish script (scripts/publish-update) writes them; the
 * feed and the package download read them. Clients never read these collections directly.
 *
 * appReleases/<target>-<arch>: the current release for one platform
 *   {version, pub_date, notes, url, signature (Base64 of the minisign signature file)}.
 * appPackages/<sha256 of the package>: {size, parts}, its bytes in parts/<index> {bytes}, each
 *   part below Firestore's document limit.
 */
export const RELEASES = "appReleases";
export const PACKAGES = "appPackages";
export const PACKAGE_PARTS = "parts";

export interface ReleaseRecord {
  readonly version: string;
  readonly pub_date: string | null;
  readonly notes: string;
  readonly url: string;
  readonly signature: string;
}

/** Target and architecture names as the updater sends them ("linux", "x86_64"). */
const PLATFORM_NAME = /^[a-z0-9_]{1,32}$/;

export function releaseId(target: string, arch: string): string | null {
  return PLATFORM_NAME.test(target) && PLATFORM_NAME.test(arch) ? `${target}-${arch}` : null;
}

/** The stored record as the feed gives it out, or null when the document is not a usable release. */
export function releaseRecordOf(data: Record<string, unknown> | undefined): ReleaseRecord | null {
  if (!data) return null;
  const { version, pub_date: date, notes, url, signature } = data;
  if (typeof version !== "string" || typeof url !== "string" || typeof signature !== "string") return null;
  return {
    version,
    pub_date: typeof date === "string" ? date : null,
    notes: typeof notes === "string" ? notes : "",
    url,
    signature,
  };
}
