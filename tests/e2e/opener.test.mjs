import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { chmod, mkdir, readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { processIds, startApp, tempDir, until } from "./harness.mjs";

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
  const opened = async () => (await readFile(log, "utf8").catch(() => "")).split("\n").filter(Boolean);
  // A handler started but not yet at its line in the log; once none runs, the log is complete.
  const handlerRunning = () =>
    processIds().some((pid) => {
      try {
        return readFileSync(`/proc/${pid}/cmdline`, "utf8").includes(script);
      } catch {
        return false;
      }
    });
  return { opened, handlerRunning };
}

/** Puts a link to `href` at the top of the page and clicks it as the user would. */
async function clickNewLink(app, href, target = "") {
  const link = await app.run(
    `const a = document.createElement("a");
     a.href = arguments[0]; a.textContent = arguments[0]; if (arguments[1]) a.target = arguments[1];
     document.body.prepend(a);
     return a;`,
    href,
    target,
  );
  await app.call("POST", `/element/${Object.values(link)[0]}/click`, {});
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
  let handlerRunning;

  before(async () => {
    const home = await tempDir();
    ({ opened, handlerRunning } = await fakeDefaultHandler(home));
    app = await startApp({ home, env: { XDG_CONFIG_HOME: path.join(home, "config") } });
  });
  after(() => app?.stop({ clean: true }));

  test("open_url hands web links to the default handler", async () => {
    assert.deepEqual(await app.invoke("opener:open_url", { url: "https://example.com/a" }), { ok: true, value: null });
    assert.deepEqual(await eventually(opened, ["https://example.com/a"]), ["https://example.com/a"]);
  });

  test("clicked links leave through the default handler and the interface stays", async () => {
    await clickNewLink(app, "https://example.com/new", "_blank");
    await clickNewLink(app, "mailto:team@example.com");
    const expected = ["https://example.com/a", "https://example.com/new", "mailto:team@example.com"];
    assert.deepEqual(await eventually(opened, expected), expected);
    assert.equal(await app.run("return location.href"), "dravolin://localhost/index.html");
  });

  test("a script cannot navigate the window away from the interface", async () => {
    // The assignment's navigation starts on a timer that is due at once; the script answers from
    // a timer set after it, so the navigation has gone to the host's check before anything below.
    await app.runAsync("location.href = 'https://example.com/elsewhere'; setTimeout(arguments[arguments.length - 1], 0);");
    // A link clicked now goes through the same check after it. Once that link has reached the
    // default handler and no handler is still on its way to the log, the host has answered the
    // script's navigation.
    await clickNewLink(app, "https://example.com/after", "_blank");
    await until(
      async () => (await opened()).includes("https://example.com/after") && !handlerRunning(),
      "the link clicked after the script's navigation",
    );
    assert.equal((await opened()).includes("https://example.com/elsewhere"), false);
    assert.equal(await app.run("return location.href"), "dravolin://localhost/index.html");
  });
});
