// Publishes a release to the update feed of the local cloud (scripts/cloud start):
//   1. signs the executable with the minisign secret key given (minisign asks for its password
//      when the key has one);
//   2. stores the package in appPackages/<sha256> (in parts, served by the appPackage function);
//   3. makes it the current release of its platform in appReleases/<target>-<arch>, which the
//      appUpdate function offers to every older build.
// Prints DRAVOLIN_UPDATE_URL=<feed> for starting the app against this feed.
import { spawnSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { parseArgs } from "node:util";

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
const USAGE = `Usage: scripts/publish-update --key <minisign secret key> [options]
  --key <file>         minisign secret key to sign the package with (required; never commit it)
  --executable <file>  the package to publish (default: build/dravolin)
  --version <version>  the release's version (default: the project version in CMakeLists.txt)
  --notes <text>       release notes shown in the update dialog (default: none)
  --target <name>      platform the release is for (default: linux)
  --arch <name>        processor architecture (default: the one of this machine)
The local cloud is found through DRAVOLIN_CLOUD_URL, else scripts/cloud url.`;

const PART_BYTES = 900 * 1024;  // below Firestore's 1 MiB document limit with room for the names

function fail(message) {
  console.error(`publish-update: ${message}`);
  process.exit(1);
}

function projectVersion() {
  const match = /project\(\s*dravolin\s+VERSION\s+([0-9A-Za-z.+-]+)/.exec(
    readFileSync(path.join(root, "CMakeLists.txt"), "utf8"),
  );
  if (!match) fail("could not read the project version from CMakeLists.txt; give --version");
  return match[1];
}

function machineArch() {
  return { x64: "x86_64", arm64: "aarch64", ia32: "i686", arm: "armv7" }[process.arch] ?? process.arch;
}

function cloudLocation() {
  let value = process.env.DRAVOLIN_CLOUD_URL;
  if (!value) {
    const found = spawnSync(path.join(root, "scripts/cloud"), ["url"], { encoding: "utf8" });
    if (found.status !== 0) fail("no local cloud is running; start it with scripts/cloud start");
    value = found.stdout.trim().replace(/^DRAVOLIN_CLOUD_URL=/, "");
  }
  const url = new URL(value);
  const get = (name) => url.searchParams.get(name) ?? fail(`the cloud address ${value} lacks ${name}`);
  return { host: url.hostname, project: get("project"), functions: get("functions"), firestore: get("firestore") };
}

/**
 * The minisign signature file for `file`, made by the minisign program itself. The trusted comment
 * carries the release's version: the app installs a package only when the version signed here is
 * the one the feed offers, so that an older signed build cannot come back under a newer number.
 */
function sign(file, key, version) {
  const folder = mkdtempSync(path.join(tmpdir(), "dravolin-publish-"));
  try {
    const signaturePath = path.join(folder, "package.minisig");
    const trusted = `timestamp:${Math.floor(Date.now() / 1000)}\tfile:dravolin\tversion:${version}`;
    const run = spawnSync("minisign", ["-S", "-s", key, "-m", file, "-x", signaturePath, "-t", trusted], {
      stdio: ["inherit", "ignore", "inherit"],
    });
    if (run.error) fail(`minisign could not be started (scripts/setup installs it): ${run.error.message}`);
    if (run.status !== 0) fail("minisign could not sign the package");
    return readFileSync(signaturePath, "utf8");
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

async function main() {
  const { values } = parseArgs({
    options: {
      key: { type: "string" },
      executable: { type: "string", default: path.join(root, "build/dravolin") },
      version: { type: "string" },
      notes: { type: "string", default: "" },
      target: { type: "string", default: "linux" },
      arch: { type: "string", default: machineArch() },
      help: { type: "boolean", default: false },
    },
  });
  if (values.help) {
    console.log(USAGE);
    return;
  }
  if (!values.key) fail(`--key is required\n${USAGE}`);
  const version = values.version ?? projectVersion();
  if (!/^v?(0|[1-9]\d*)\.(0|[1-9]\d*)\.(0|[1-9]\d*)(-[0-9A-Za-z.-]+)?(\+[0-9A-Za-z.-]+)?$/.test(version))
    fail(`${version} is not a version number (MAJOR.MINOR.PATCH)`);
  if (!/^[a-z0-9_]{1,32}$/.test(values.target) || !/^[a-z0-9_]{1,32}$/.test(values.arch))
    fail("--target and --arch are lower-case names such as linux and x86_64");

  let bytes;
  try {
    bytes = readFileSync(values.executable);
  } catch (error) {
    fail(`cannot read ${values.executable}: ${error.message}`);
  }
  // The app refuses anything that is not an ELF program for its processor; catch that here.
  if (bytes.length < 64 || bytes.subarray(0, 4).toString("latin1") !== "\x7fELF")
    fail(`${values.executable} is not an ELF program`);
  const signature = sign(values.executable, values.key, version);
  const id = createHash("sha256").update(bytes).digest("hex");

  const cloud = cloudLocation();
  process.env.FIRESTORE_EMULATOR_HOST = `${cloud.host}:${cloud.firestore}`;
  const requireFromCloud = createRequire(path.join(root, "cloud/package.json"));
  const { initializeApp } = requireFromCloud("firebase-admin/app");
  const { getFirestore } = requireFromCloud("firebase-admin/firestore");
  initializeApp({ projectId: cloud.project });
  const db = getFirestore();

  // The parts first, the manifest next, the release last: the feed never names a package that is
  // not all there.
  const packageRef = db.collection("appPackages").doc(id);
  const parts = Math.ceil(bytes.length / PART_BYTES);
  for (let index = 0; index < parts; index++) {
    const part = bytes.subarray(index * PART_BYTES, (index + 1) * PART_BYTES);
    await packageRef.collection("parts").doc(String(index)).set({ bytes: part });
  }
  await packageRef.set({ size: bytes.length, parts, createdAt: new Date() });

  const functionsBase = `http://${cloud.host}:${cloud.functions}/${cloud.project}/us-central1`;
  const release = {
    version,
    pub_date: new Date().toISOString(),
    notes: values.notes,
    url: `${functionsBase}/appPackage?id=${id}`,
    signature: Buffer.from(signature, "utf8").toString("base64"),
  };
  await db.collection("appReleases").doc(`${values.target}-${values.arch}`).set(release);
  console.error(
    `publish-update: Dravolin ${version} for ${values.target}-${values.arch} published ` +
      `(${bytes.length} bytes, sha256 ${id.slice(0, 12)}…)`,
  );
  console.log(`DRAVOLIN_UPDATE_URL=${functionsBase}/appUpdate`);
}

await main();
process.exit(0);
