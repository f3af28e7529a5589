import { execFile } from "node:child_process";
import { createServer } from "node:http";
import { promisify } from "node:util";

import { DEFAULT_MIRROR, createMirrorHandler } from "../../tools/catalog-server/server.mjs";

const run = promisify(execFile);

/**
 * A catalog mirror that also serves load-screen art. The offline fixture holds no pictures, so
 * every ".../champion/loading/*.jpg" is one JPEG drawn by ImageMagick at a real load screen's
 * size (308 × 560). With `images: "unreachable"` those requests lose their connection instead,
 * as an image host that cannot be reached would. Resolves with the app's environment for it.
 */
export async function startArtMirror({ images = "served", root = DEFAULT_MIRROR } = {}) {
  const { stdout: jpeg } = await run("convert", ["-size", "308x560", "gradient:#3a6ea5-#f7c948", "jpg:-"], {
    encoding: "buffer",
    maxBuffer: 1 << 24,
  });
  const mirror = createMirrorHandler(root);
  const server = createServer((req, res) => {
    if (!/\/cdn\/img\/champion\/loading\/[^/]+\.jpg$/.test(req.url ?? "")) return mirror(req, res);
    if (images === "unreachable") return req.socket.destroy();
    res.writeHead(200, {
      "Access-Control-Allow-Origin": "*",
      "Content-Type": "image/jpeg",
      "Content-Length": jpeg.length,
      "Cache-Control": "no-cache",
    });
    res.end(jpeg);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const url = `http://127.0.0.1:${server.address().port}`;
  return {
    env: {
      DRAVOLIN_DDRAGON_URL: `${url}/ddragon`,
      DRAVOLIN_CDRAGON_URL: `${url}/cdragon`,
      LANG: "en_US.UTF-8",
      LANGUAGE: "en_US",
    },
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}

/** What the clipboard holds for a target type ("image/png", "UTF8_STRING"), read with xclip. */
export async function readClipboard(target) {
  const { stdout } = await run("xclip", ["-selection", "clipboard", "-t", target, "-o"], {
    encoding: "buffer",
    maxBuffer: 1 << 26,
  });
  return stdout;
}

/** Runs a program with `input` on its standard input; resolves with its standard output. */
function pipeThrough(program, args, input) {
  return new Promise((resolve, reject) => {
    const child = execFile(program, args, { encoding: "buffer", maxBuffer: 1 << 27 }, (error, stdout) =>
      error ? reject(error) : resolve(stdout),
    );
    child.stdin.end(input);
  });
}

/**
 * Decodes a PNG whole with ImageMagick, an independent reader: a damaged file fails here where its
 * header alone would still read well. Resolves with its size and its RGBA pixels.
 */
export async function decodePng(png) {
  const [width, height] = (await pipeThrough("identify", ["-format", "%w %h", "png:-"], png))
    .toString("utf8")
    .split(" ")
    .map(Number);
  const rgba = await pipeThrough("convert", ["png:-", "-depth", "8", "rgba:-"], png);
  return { width, height, rgba };
}
