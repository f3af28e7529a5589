// The functions' lines for operators, as the log receives them: one JSON entry per line, with a
// reason code and ids, and nothing the caller handed in besides those ids. Each line is written in
// a process of its own, through the functions' logger, exactly as a function writes it.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { describe, it } from "node:test";
import { fileURLToPath } from "node:url";

const auditLog = fileURLToPath(new URL("../functions/lib/auditLog.js", import.meta.url));
const KEY = "a".repeat(64);

function written(reason, ids) {
  const script = `require(${JSON.stringify(auditLog)}).audit(process.argv[1], JSON.parse(process.argv[2]))`;
  const run = spawnSync(process.execPath, ["-e", script, reason, JSON.stringify(ids)], { encoding: "utf8" });
  assert.equal(run.status, 0, run.stderr);
  return { stdout: run.stdout, stderr: run.stderr };
}

describe("audit lines", () => {
  for (const [reason, ids, severity, stream] of [
    ["account-taken-over", { uid: "uid-new", fromUid: "uid-old", accountKey: KEY }, "INFO", "stdout"],
    ["owner-other-session", { uid: "uid-1", accountKey: KEY }, "INFO", "stdout"],
    ["rate-limited", { limit: "sync-caller", subject: "uid-1" }, "WARNING", "stderr"],
    ["pending-requests-full", { uid: "uid-1", accountKey: KEY, targetKey: "b".repeat(64) }, "WARNING", "stderr"],
    ["proof-refused", { uid: "uid-1" }, "WARNING", "stderr"],
  ]) {
    it(`${reason}: one JSON entry with its severity, reason and ids`, () => {
      const output = written(reason, ids);
      const lines = output[stream].split("\n").filter((line) => line !== "");
      assert.equal(lines.length, 1, output[stream]);
      const { message, ...entry } = JSON.parse(lines[0]);
      assert.equal(typeof message, "string");
      assert.deepEqual(entry, { severity, reason, ...ids });
    });
  }

  it("leaves out everything but the id fields, and ids that are not texts", () => {
    const token = "eyJhbGciOiJSUzI1NiJ9.eyJzdWIiOiJwIn0.c2ln";
    const output = written("owner-missing", {
      uid: "uid-1",
      accountKey: { nested: KEY },
      ownershipProof: token,
      ownedSkinIds: [103001],
      summoner: { puuid: "p", display_name: "Ahri Main" },
    });
    const entry = JSON.parse(output.stdout);
    assert.deepEqual(Object.keys(entry).sort(), ["message", "reason", "severity", "uid"]);
    assert.ok(!`${output.stdout}${output.stderr}`.includes(token));
  });
});
