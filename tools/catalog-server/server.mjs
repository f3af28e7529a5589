#!/usr/bin/env node
// A static server for a catalog mirror: a folder holding `ddragon/` and `cdragon/` laid out like
// the two public catalog servers. The app reaches it from its own scheme origin, so every
// answer (errors and preflights included) carries CORS headers.
import { createReadStream } from "node:fs";
import { realpath, stat } from "node:fs/promises";
import { createServer } from "node:http";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { artRequestOf, createStandInArt } from "./standInArt.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
export const DEFAULT_MIRROR = path.resolve(here, "../../tests/fixtures/catalog-mirror");
export const DEFAULT_PORT = 4780;

const CONTENT_TYPES = {
  ".json": "application/json; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".txt": "text/plain; charset=utf-8",
  ".md": "text/markdown; charset=utf-8",
  ".html": "text/html; charset=utf-8",
  ".jpg": "image/jpeg",
  ".jpeg": "image/jpeg",
  ".png": "image/png",
  ".webp": "image/webp",
  ".svg": "image/svg+xml",
};

const CORS_HEADERS = {
  "Access-Control-Allow-Origin": "*",
  "Access-Control-Allow-Methods": "GET, HEAD, OPTIONS",
  "Access-Control-Allow-Headers": "Authorization, Content-Type",
  "Access-Control-Max-Age": "600",
};

export function contentTypeOf(file) {
  return CONTENT_TYPES[path.extname(file).toLowerCase()] ?? "application/octet-stream";
}

function answer(res, status, text, extra = {}) {
  const body = Buffer.from(text === "" ? "" : `${text}\n`);
  res.writeHead(status, {
    ...CORS_HEADERS,
    "Content-Type": "text/plain; charset=utf-8",
    "Content-Length": body.length,
    ...extra,
  });
  res.end(res.req.method === "HEAD" ? undefined : body);
}

/**
 * The file a request path names inside `root`, or undefined when it names nothing there.
 * `..` segments and links leading out of the folder are refused, so a crafted URL can never
 * read a file beside the mirror.
 */
export async function mirrorFileFor(root, requestPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(requestPath);
  } catch {
    return undefined;
  }
  if (decoded.includes("\0") || decoded.includes("\\")) return undefined;
  const segments = decoded.split("/").filter((segment) => segment !== "" && segment !== ".");
  if (segments.length === 0 || segments.includes("..")) return undefined;

  const realRoot = await realpath(root);
  let file;
  try {
    file = await realpath(path.join(realRoot, ...segments));
  } catch {
    return undefined;
  }
  if (!file.startsWith(realRoot + path.sep)) return undefined;
  const info = await stat(file).catch(() => undefined);
  return info?.isFile() ? { file, size: info.size } : undefined;
}

/**
 * A request handler serving the mirror folder `root`. Skin pictures the folder does not hold are
 * answered with a drawn stand-in of the real picture's size (see standInArt.mjs).
 */
export function createMirrorHandler(root) {
  const standInArt = createStandInArt(root);
  return async (req, res) => {
    try {
      if (req.method === "OPTIONS") {
        res.writeHead(204, { ...CORS_HEADERS, "Content-Length": 0 });
        res.end();
        return;
      }
      if (req.method !== "GET" && req.method !== "HEAD") {
        answer(res, 405, "Method not allowed", { Allow: "GET, HEAD, OPTIONS" });
        return;
      }
      const { pathname } = new URL(req.url ?? "/", "http://mirror.invalid");
      const found = await mirrorFileFor(root, pathname);
      const art = found ? undefined : artRequestOf(pathname);
      if (art) {
        const png = await standInArt(art);
        res.writeHead(200, {
          ...CORS_HEADERS,
          "Content-Type": "image/png",
          "Content-Length": png.length,
          "Cache-Control": "max-age=3600",
        });
        res.end(req.method === "HEAD" ? undefined : png);
        return;
      }
      if (!found) {
        answer(res, 404, "Not found");
        return;
      }
      res.writeHead(200, {
        ...CORS_HEADERS,
        "Content-Type": contentTypeOf(found.file),
        "Content-Length": found.size,
        "Cache-Control": "no-cache",
      });
      if (req.method === "HEAD") {
        res.end();
        return;
      }
      createReadStream(found.file)
        .on("error", () => res.destroy())
        .pipe(res);
    } catch (error) {
      if (res.headersSent) res.destroy();
      else answer(res, 500, `Mirror error: ${error instanceof Error ? error.message : String(error)}`);
    }
  };
}

/** Starts serving `root`; port 0 picks a free port. Resolves once it listens. */
export async function startMirrorServer({ root = DEFAULT_MIRROR, port = DEFAULT_PORT, host = "127.0.0.1" } = {}) {
  const info = await stat(root).catch(() => undefined);
  if (!info?.isDirectory()) throw new Error(`Mirror folder not found: ${root}`);
  const server = createServer(createMirrorHandler(root));
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => {
      server.off("error", reject);
      resolve();
    });
  });
  const address = server.address();
  const url = `http://${host.includes(":") ? `[${host}]` : host}:${address.port}`;
  return {
    server,
    url,
    ddragonUrl: `${url}/ddragon`,
    cdragonUrl: `${url}/cdragon`,
    close: () => new Promise((resolve) => server.close(() => resolve())),
  };
}

const USAGE = `Usage: node server.mjs [mirror-folder] [--port N] [--host ADDRESS]

Serves a catalog mirror (a folder with ddragon/ and cdragon/) over HTTP with CORS headers.
Without a folder it serves the project's offline fixture. --port 0 picks a free port.`;

function parseArguments(argv) {
  const options = {};
  for (let i = 0; i < argv.length; i += 1) {
    const argument = argv[i];
    if (argument === "--help" || argument === "-h") return { help: true };
    if (argument === "--port" || argument === "--host") {
      const value = argv[i + 1];
      if (value === undefined) throw new Error(`${argument} needs a value.`);
      i += 1;
      if (argument === "--host") options.host = value;
      else {
        const port = Number(value);
        if (!Number.isInteger(port) || port < 0 || port > 65535) throw new Error(`Not a port number: ${value}`);
        options.port = port;
      }
    } else if (argument.startsWith("-")) {
      throw new Error(`Unknown option: ${argument}`);
    } else if (options.root === undefined) {
      options.root = path.resolve(argument);
    } else {
      throw new Error(`Only one mirror folder can be served (got ${argument}).`);
    }
  }
  return options;
}

async function main() {
  let options;
  try {
    options = parseArguments(process.argv.slice(2));
  } catch (error) {
    console.error(`${error.message}\n\n${USAGE}`);
    process.exit(2);
  }
  if (options.help) {
    console.log(USAGE);
    return;
  }
  try {
    const mirror = await startMirrorServer(options);
    console.log(`Serving ${options.root ?? DEFAULT_MIRROR} at ${mirror.url}`);
    console.log(`DRAVOLIN_DDRAGON_URL=${mirror.ddragonUrl}`);
    console.log(`DRAVOLIN_CDRAGON_URL=${mirror.cdragonUrl}`);
    const stop = () => mirror.close().then(() => process.exit(0));
    process.on("SIGINT", stop);
    process.on("SIGTERM", stop);
  } catch (error) {
    console.error(error instanceof Error ? error.message : String(error));
    process.exit(1);
  }
}

if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
  await main();
}
