import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdir, readFile, rm, writeFile } from "node:fs/promises";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { decodePng, readClipboard } from "./artMirror.mjs";
import { APP_BINARY, startApp, tempDir, waitFor } from "./harness.mjs";

describe("the desktop shell", () => {
  let app;
  let localAppData;

  before(async () => {
    localAppData = await tempDir("dravolin-localdata-");
    app = await startApp({ env: { LOCALAPPDATA: localAppData } });
  });
  after(async () => {
    await app?.stop({ clean: true });
    await rm(localAppData, { recursive: true, force: true });
  });

  test("shows the interface from its own origin", async () => {
    assert.equal(await app.title(), "Dravolin");
    assert.equal(await app.run("return location.href"), "dravolin://localhost/index.html");
    assert.equal(await app.run("return document.querySelector('img[alt=Dravolin]') !== null"), true);
    assert.equal(await app.run("return Object.isFrozen(window.__DRAVOLIN__)"), true);
  });

  test("serves the built interface files and nothing else", async () => {
    const results = await app.runAsync(
      `const done = arguments[arguments.length - 1];
       Promise.all(["/index.html", "/assets/index.js", "/dravolin-icon.png", "/nope", "/assets/nope.js"].map((p) =>
         fetch(p).then((r) => [p, r.status, r.headers.get("content-type")])))
         .then(done, (e) => done(String(e)));`,
    );
    assert.deepEqual(results, [
      ["/index.html", 200, "text/html; charset=utf-8"],
      ["/assets/index.js", 200, "text/javascript; charset=utf-8"],
      ["/dravolin-icon.png", 200, "image/png"],
      ["/nope", 404, "text/plain; charset=utf-8"],
      ["/assets/nope.js", 404, "text/plain; charset=utf-8"],
    ]);
  });

  test("rejects names outside the command table before running anything", async () => {
    const cases = [
      ["LCU_STATUS", /not allowed/],
      ["Lcu_status", /not allowed/],
      ["dialog:open", /not allowed/],
      ["opener:open_path", /not allowed/],
    ];
    for (const [name, message] of cases) {
      const reply = await app.invoke(name, {});
      assert.equal(reply.ok, false, name);
      assert.equal(typeof reply.error, "string", name);
      assert.match(reply.error, message, name);
    }
  });

  test("binary calls carry their bytes to the same command table, checks and messages", async () => {
    const send = (command, args, bytes) =>
      app.runAsync(
        `const done = arguments[arguments.length - 1];
         window.__DRAVOLIN__.send(arguments[0], arguments[1], new Uint8Array(arguments[2]).buffer).then(
           (value) => done({ ok: true, value }),
           (error) => done({ ok: false, error }));`,
        command,
        args,
        bytes,
      );
    const cases = [
      ["LCU_STATUS", {}, [0], "Command LCU_STATUS is not allowed in this window."],
      ["app:version", {}, [0], "Invalid arguments for command app:version: it takes no binary data."],
      [
        "clipboard:write_png",
        { width: 2, height: 2 },
        Array(12).fill(0),
        "The picture's pixels do not match its size: 2 × 2 needs 16 bytes, got 12.",
      ],
      ["clipboard:write_png", { width: 0, height: 2 }, [], "The picture's width must be between 1 and 16384 pixels."],
    ];
    for (const [command, args, bytes, error] of cases)
      assert.deepEqual(await send(command, args, bytes), { ok: false, error }, `${command} ${JSON.stringify(args)}`);
    // The JSON bridge cannot carry the pixels, and says how they travel.
    assert.deepEqual(await app.invoke("clipboard:write_png", { width: 1, height: 1 }), {
      ok: false,
      error: "Invalid arguments for command clipboard:write_png: pixels is missing (it is sent as binary data).",
    });
    const malformed = await app.runAsync(
      `const done = arguments[arguments.length - 1];
       fetch("/.host-call?command=app:version&args=%7B", { method: "POST" })
         .then(async (r) => done([r.status, await r.text()]), (e) => done(String(e)));`,
    );
    assert.deepEqual(malformed, [400, '"Malformed command call."']);

    // One opaque red pixel reaches the clipboard as a PNG other programs can read.
    assert.deepEqual(await send("clipboard:write_png", { width: 1, height: 1 }, [255, 0, 0, 255]), {
      ok: true,
      value: null,
    });
    const targets = (await readClipboard("TARGETS")).toString("utf8").split("\n");
    assert.ok(targets.includes("image/png"), `the clipboard offers ${targets.join(", ")}`);
    const picture = await decodePng(await readClipboard("image/png"));
    assert.deepEqual([picture.width, picture.height, [...picture.rgba]], [1, 1, [255, 0, 0, 255]]);
  });

  test("a worker of the page makes binary calls itself, refused and answered exactly as the page's", async () => {
    // Each call as [query, body bytes], made by plain fetches on the host's binary-call address.
    const calls = [
      ["?command=app:version&args=%7B", []],
      ["?args=%7B%7D", [0]],
      ["?command=LCU_STATUS&args=%7B%7D", [0]],
      [`?command=clipboard:write_png&args=${encodeURIComponent('{"width":2,"height":2}')}`, Array(12).fill(0)],
      [`?command=clipboard:write_png&args=${encodeURIComponent('{"width":1,"height":1}')}`, [0, 0, 255, 255]],
    ];
    const fetchAll = `async (base, calls) => {
      const answers = [];
      for (const [query, body] of calls) {
        try {
          const response = await fetch(base + query, { method: "POST", body: new Uint8Array(body).buffer, cache: "no-store" });
          answers.push([response.status, await response.text()]);
        } catch (error) {
          answers.push(String(error));
        }
      }
      return answers;
    }`;
    const fromPage = await app.runAsync(
      `const done = arguments[arguments.length - 1];
       (${fetchAll})(window.__DRAVOLIN__.binaryCalls, arguments[0]).then(done, (error) => done(String(error)));`,
      calls,
    );
    const fromWorker = await app.runAsync(
      `const done = arguments[arguments.length - 1];
       const source = "const fetchAll = " + ${JSON.stringify(fetchAll)} +
         "; onmessage = ({ data }) => fetchAll(data.base, data.calls).then((answers) => postMessage(answers));";
       const worker = new Worker(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
       worker.onmessage = ({ data }) => { worker.terminate(); done(data); };
       worker.onerror = (event) => done("the worker failed: " + event.message);
       worker.postMessage({ base: window.__DRAVOLIN__.binaryCalls, calls: arguments[0] });`,
      calls,
    );
    const expected = [
      [400, "Malformed command call."],
      [400, "Malformed command call."],
      [400, "Command LCU_STATUS is not allowed in this window."],
      [400, "The picture's pixels do not match its size: 2 × 2 needs 16 bytes, got 12."],
      [200, null],
    ];
    const read = (answers) =>
      Array.isArray(answers) ? answers.map(([status, text]) => [status, JSON.parse(text)]) : answers;
    assert.deepEqual(read(fromPage), expected);
    assert.deepEqual(read(fromWorker), expected);
    // The worker's last call put its one blue pixel on the clipboard.
    const picture = await decodePng(await readClipboard("image/png"));
    assert.deepEqual([picture.width, picture.height, [...picture.rgba]], [1, 1, [0, 0, 255, 255]]);
  });

  test("answers facility commands and refuses file links", async () => {
    assert.deepEqual(await app.invoke("app:version"), { ok: true, value: "0.5.5" });
    const refused = await app.invoke("opener:open_url", { url: "file:///etc/passwd" });
    assert.equal(refused.ok, false);
    assert.match(refused.error, /http, https, mailto and tel/);
    const undecodable = await app.invoke("opener:open_url", { url: 42 });
    assert.equal(undecodable.ok, false);
    assert.match(undecodable.error, /url must be a text/);
  });

  test("the window refuses a size below 960 x 700", async () => {
    await app.call("POST", "/window/rect", { width: 500, height: 300 });
    const rect = await app.call("GET", "/window/rect");
    assert.ok(rect.width >= 960, `width ${rect.width}`);
    assert.ok(rect.height >= 700, `height ${rect.height}`);
  });

  test("the asset scheme serves League files inside its scope only", async () => {
    const inside = path.join(localAppData, "Riot Games", "League of Legends", "Game", "art.svg");
    const outside = path.join(localAppData, "Other", "art.svg");
    const svg = '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>';
    for (const file of [inside, outside]) {
      await mkdir(path.dirname(file), { recursive: true });
      await writeFile(file, svg);
    }
    const load = (file) =>
      app.runAsync(
        `const done = arguments[arguments.length - 1];
         const img = new Image();
         img.onload = () => done("loaded");
         img.onerror = () => done("refused");
         img.src = "asset://localhost/" + encodeURIComponent(arguments[0]);`,
        file,
      );
    assert.equal(await load(inside), "loaded");
    assert.equal(await load(outside), "refused");
    assert.equal(await load(path.join(localAppData, "Riot Games", "League of Legends", "..", "Other", "art.svg")), "refused");
  });
});

describe("the system's languages", () => {
  test("reach the page, which starts in the first language it speaks", async () => {
    const app = await startApp({ env: { LANGUAGE: "", LC_ALL: "", LC_MESSAGES: "", LANG: "de_AT.UTF-8" } });
    try {
      const languages = await app.run("return navigator.languages.map((l) => l.toLowerCase())");
      assert.deepEqual(languages, ["de-at"]);
      await waitFor(() => app.run("return document.documentElement.lang === 'de-DE'"), { what: "the German interface" });
    } finally {
      await app.stop({ clean: true });
    }
  });
});

describe("storage and instances", () => {
  test("keeps browser storage across restarts and hands a second start over to the running app", async () => {
    const first = await startApp();
    try {
      await first.run("localStorage.setItem('dravolin:e2e:v1', JSON.stringify('kept'))");
      const second = spawn(APP_BINARY, [], {
        env: { ...process.env, XDG_DATA_HOME: first.dataHome, XDG_CACHE_HOME: path.join(first.home, "cache") },
        stdio: ["ignore", "ignore", "pipe"],
      });
      let stderr = "";
      second.stderr.on("data", (chunk) => (stderr += chunk));
      const code = await new Promise((resolve) => second.once("exit", resolve));
      assert.equal(code, 0, stderr);
      assert.match(stderr, /already running/);
    } finally {
      await first.stop();
    }

    const again = await startApp({ home: first.home });
    try {
      assert.equal(await again.run("return localStorage.getItem('dravolin:e2e:v1')"), '"kept"');
    } finally {
      await again.stop({ clean: true });
    }
  });
});

describe("screenshots", () => {
  test("a screenshot of the running app shows the interface", async () => {
    const app = await startApp();
    try {
      const file = path.join(app.home, "window.png");
      await app.screenshot(file);
      const png = await readFile(file);
      assert.equal(png.subarray(1, 4).toString(), "PNG");
      assert.ok(png.readUInt32BE(16) >= 960 && png.readUInt32BE(20) >= 700, "the window's size");
    } finally {
      await app.stop({ clean: true });
    }
  });
});
