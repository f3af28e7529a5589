import assert from "node:assert/strict";
import { chmod, mkdir, readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { startApp, tempDir } from "./harness.mjs";

// A stand-in for the system's default browser, mail and phone handlers: a desktop entry made the
// default for those schemes that appends every URL it is given to a file.
async function fakeDefaultHandler(home) {
  const log = path.join(home, "opened.txt");
  const script = path.join(home, "open-handler.sh");
  await writeFile(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${log}'\n`);
  await chmod(script, 0o755);
  const applications = path.join(home, "data", "applications");
  await mkdir(applications, { recursive: true });
  await writeFile(
    path.join(applications, "dravolin-test-opener.desktop"),
    `[Desktop Entry]\nType=Application\nName=Test opener\nExec=${script} %u\nMimeType=x-scheme-handler/https;x-scheme-handler/mailto;\n`,
  );
  await mkdir(path.join(home, "config"), { recursive: true });
  await writeFile(
    path.join(home, "config", "mimeapps.list"),
    "[Default Applications]\nx-scheme-handler/https=dravolin-test-opener.desktop\nx-scheme-handler/mailto=dravolin-test-opener.desktop\n",
  );
  return async () => (await readFile(log, "utf8").catch(() => "")).split("\n").filter(Boolean);
}

async function eventually(read, expected) {
  for (let i = 0; i < 50; i += 1) {
    const value = await read();
    if (JSON.stringify(value) === JSON.stringify(expected)) return value;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return read();
}

describe("links and the opener", () => {
  let app;
  let opened;

  before(async () => {
    const home = await tempDir();
    opened = await fakeDefaultHandler(home);
    app = await startApp({ home, env: { XDG_CONFIG_HOME: path.join(home, "config") } });
  });
  after(() => app?.stop({ clean: true }));

  test("open_url hands web links to the default handler", async () => {
    assert.deepEqual(await app.invoke("opener:open_url", { url: "https://example.com/a" }), { ok: true, value: null });
    assert.deepEqual(await eventually(opened, ["https://example.com/a"]), ["https://example.com/a"]);
  });

  test("clicked links leave through the default handler and the interface stays", async () => {
    await app.run(`
      for (const [id, href, target] of [["blank", "https://example.com/new", "_blank"], ["mail", "mailto:team@example.com", ""]]) {
        const a = document.createElement("a");
        a.id = id; a.href = href; a.textContent = id; if (target) a.target = target;
        document.body.prepend(a);
      }`);
    for (const id of ["blank", "mail"]) {
      const element = await app.call("POST", "/element", { using: "css selector", value: `#${id}` });
      await app.call("POST", `/element/${Object.values(element)[0]}/click`, {});
    }
    const expected = ["https://example.com/a", "https://example.com/new", "mailto:team@example.com"];
    assert.deepEqual(await eventually(opened, expected), expected);
    assert.equal(await app.run("return location.href"), "dravolin://localhost/index.html");
  });

  test("a script cannot navigate the window away from the interface", async () => {
    await app.run("location.href = 'https://example.com/elsewhere'");
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal(await app.run("return location.href"), "dravolin://localhost/index.html");
    assert.equal((await opened()).includes("https://example.com/elsewhere"), false);
  });
});
