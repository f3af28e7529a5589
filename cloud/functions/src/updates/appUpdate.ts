import { onRequest } from "firebase-functions/v2/https";
import { db } from "../db";
import { RELEASES, releaseId, releaseRecordOf } from "./releases";
import { compareVersions, parseSemanticVersion } from "./semanticVersion";

function query(value: unknown): string | null {
  return typeof value === "string" ? value : null;
}

/**
 * The update feed the desktop host asks once per launch:
 * GET /appUpdate?target=<os>&arch=<cpu>&current_version=<version>.
 * 204 when there is no release for the platform or it is not newer than the caller's version;
 * otherwise 200 with the release {version, pub_date, notes, url, signature}. The host verifies the
 * package's signature itself, so this answer needs no secrecy, only the right release.
 */
export const appUpdate = onRequest(async (request, response) => {
  if (request.method !== "GET") {
    response.set("Allow", "GET").status(405).send("Only GET is answered here.");
    return;
  }
  const target = query(request.query.target);
  const arch = query(request.query.arch);
  const current = parseSemanticVersion(query(request.query.current_version) ?? "");
  const id = target !== null && arch !== null ? releaseId(target, arch) : null;
  if (id === null || current === null) {
    response.status(400).send("target, arch and current_version (a version number) are required.");
    return;
  }
  const release = releaseRecordOf((await db().collection(RELEASES).doc(id).get()).data());
  const offered = release ? parseSemanticVersion(release.version) : null;
  response.set("Cache-Control", "no-store");
  if (!release || !offered || compareVersions(offered, current) <= 0) {
    response.status(204).end();
    return;
  }
  response.status(200).json(release);
});
