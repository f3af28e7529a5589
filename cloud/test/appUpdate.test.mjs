import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { randomBytes, randomUUID } from "node:crypto";
import http from "node:http";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, describe, it } from "node:test";
import { fileURLToPath } from "node:url";
import { adminDb } from "./support/admin.mjs";
import { localCloud } from "./support/localCloud.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const require = createRequire(import.meta.url);
const { compareVersions, parseSemanticVersion } = require("../functions/lib/updates/semanticVersion.js");

const cloud = localCloud();
const functionsBase = `http://${cloud.host}:${cloud.functionsPort}/${cloud.projectId}/us-central1`;
const work = mkdtempSync(path.join(tmpdir(), "dravolin-update-test-"));
after(() => rmSync(work, { recursive: true, force: true }));

/** A platform name of its own for each test, so releases of parallel runs never meet. */
const platform = () => `t${randomUUID().replaceAll("-", "").slice(0, 12)}`;

/**
 * One GET on a fresh connection: the functions emulator drops idle keep-alive connections, and
 * a pooled one reused after the slow publish step would fail for that reason alone.
 */
function get(url, method = "GET") {
  return new Promise((resolve, reject) => {
    const request = http.request(url, { method, agent: false }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({ status: response.statusCode, bytes: Buffer.concat(chunks) }));
      response.on("error", reject);
    });
    request.on("error", reject);
    request.end();
  });
}

async function feed(query) {
  const { status, bytes } = await get(`${functionsBase}/appUpdate?${new URLSearchParams(query)}`);
  const text = bytes.toString("utf8");
  return { status, body: text ? (status === 200 ? JSON.parse(text) : text) : null };
}

describe("appUpdate", () => {
  it("offers the platform's release only to older versions", async () => {
    const target = platform();
    const release = {
      version: "0.5.6",
      pub_date: "2026-05-01T10:00:00Z",
      notes: "Faster picker.",
      url: "https://example.com/p",
      signature: "c2ln",
    };
    await adminDb().collection("appReleases").doc(`${target}-x86_64`).set(release);
    const cases = [
      { current: "0.5.5", offered: true },
      { current: "0.5.6-rc.1", offered: true },
      { current: "0.4.99", offered: true },
      { current: "0.5.6", offered: false },
      { current: "0.5.10", offered: false },
      { current: "1.0.0", offered: false },
    ];
    for (const { current, offered } of cases) {
      const answer = await feed({ target, arch: "x86_64", current_version: current });
      assert.equal(answer.status, offered ? 200 : 204, current);
      if (offered) assert.deepEqual(answer.body, release, current);
    }
    // Another architecture of the same system has no release.
    assert.equal((await feed({ target, arch: "aarch64", current_version: "0.0.1" })).status, 204);
  });

  it("refuses a malformed question and anything but GET", async () => {
    for (const query of [
      { arch: "x86_64", current_version: "0.5.5" },
      { target: "linux", arch: "x86_64" },
      { target: "linux", arch: "x86_64", current_version: "latest" },
      { target: "../meta", arch: "x86_64", current_version: "0.5.5" },
    ]) {
      assert.equal((await feed(query)).status, 400, JSON.stringify(query));
    }
    const post = await get(`${functionsBase}/appUpdate?target=linux&arch=x86_64&current_version=0.5.5`, "POST");
    assert.equal(post.status, 405);
  });

  it("orders versions as the desktop host does", () => {
    const cases = [
      ["0.5.10", "0.5.9", 1],
      ["1.0.0-alpha", "1.0.0", -1],
      ["1.0.0-alpha.1", "1.0.0-alpha.beta", -1],
      ["1.0.0-beta.2", "1.0.0-beta.11", -1],
      ["1.0.0+build.7", "1.0.0", 0],
      ["v2.0.0", "2.0.0", 0],
    ];
    for (const [a, b, expected] of cases) {
      assert.equal(compareVersions(parseSemanticVersion(a), parseSemanticVersion(b)), expected, `${a} vs ${b}`);
    }
    for (const bad of ["1.2", "01.2.3", "1.2.3-01", "1.2.3-", "x.y.z"]) assert.equal(parseSemanticVersion(bad), null, bad);
  });
});

describe("scripts/publish-update", () => {
  it("publishes a signed package that the feed offers and the package function serves", async () => {
    const key = path.join(work, "release.key");
    const publicKey = path.join(work, "release.pub");
    execFileSync("minisign", ["-G", "-W", "-p", publicKey, "-s", key], { stdio: "ignore" });
    // Larger than one stored part, so the parts are put back together in order.
    const executable = path.join(work, "dravolin");
    const target = platform();
    // Anything that is not an ELF program is refused before it is signed.
    writeFileSync(executable, randomBytes(4096));
    const refused = spawnSync(
      path.join(repo, "scripts/publish-update"),
      ["--key", key, "--executable", executable, "--version", "9.1.0", "--target", target],
      { encoding: "utf8", env: { ...process.env, DRAVOLIN_CLOUD_URL: process.env.DRAVOLIN_CLOUD_URL } },
    );
    assert.notEqual(refused.status, 0);
    assert.match(refused.stderr, /is not an ELF program/);
    writeFileSync(executable, Buffer.concat([Buffer.from("\x7fELF", "latin1"), randomBytes(2 * 1024 * 1024 + 13)]));

    const published = spawnSync(
      path.join(repo, "scripts/publish-update"),
      ["--key", key, "--executable", executable, "--version", "9.1.0", "--notes", "Notes.", "--target", target],
      { encoding: "utf8", env: { ...process.env, DRAVOLIN_CLOUD_URL: process.env.DRAVOLIN_CLOUD_URL } },
    );
    assert.equal(published.status, 0, published.stderr);
    assert.match(published.stdout, new RegExp(`^DRAVOLIN_UPDATE_URL=${functionsBase}/appUpdate$`, "m"));

    const arch = { x64: "x86_64", arm64: "aarch64" }[process.arch] ?? process.arch;
    const answer = await feed({ target, arch, current_version: "0.5.5" });
    assert.equal(answer.status, 200);
    assert.equal(answer.body.version, "9.1.0");
    assert.equal(answer.body.notes, "Notes.");

    const download = await get(answer.body.url);
    assert.equal(download.status, 200);
    const bytes = download.bytes;
    assert.ok(bytes.equals(readFileSync(executable)), "the served package is the published one");

    // The signature is the minisign tool's own and verifies against the public key.
    const downloaded = path.join(work, "downloaded");
    const signature = path.join(work, "downloaded.minisig");
    writeFileSync(downloaded, bytes);
    writeFileSync(signature, Buffer.from(answer.body.signature, "base64"));
    const verified = spawnSync("minisign", ["-V", "-p", publicKey, "-m", downloaded, "-x", signature], {
      encoding: "utf8",
    });
    assert.equal(verified.status, 0, verified.stderr);
    assert.match(verified.stdout, /version:9\.1\.0/);
  });

  it("answers 404 for a package it does not hold and 400 for a malformed id", async () => {
    assert.equal((await get(`${functionsBase}/appPackage?id=${"0".repeat(64)}`)).status, 404);
    assert.equal((await get(`${functionsBase}/appPackage?id=../x`)).status, 400);
  });
});
