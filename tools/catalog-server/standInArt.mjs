// Which requests name skin art, and the stand-in pictures answered for them. A mirror of the
// public data carries no art, so without these every picture in the app would be broken.
import path from "node:path";
import { createNameBook } from "./skinNames.mjs";
import { drawStandInPicture } from "./standInPicture.mjs";

/** The sizes Data Dragon's skin pictures have, by their folder. */
export const ART_SIZES = {
  loading: { width: 308, height: 560 },
  splash: { width: 1215, height: 717 },
  centered: { width: 1280, height: 720 },
  tiles: { width: 380, height: 380 },
};

const ART_PATH = /^(.*\/)?cdn\/img\/champion\/(loading|splash|centered|tiles)\/([A-Za-z0-9]+)_(\d{1,4})\.jpg$/;

/**
 * What a request path asks for when it names a skin picture: the Data Dragon folder it lies in
 * (relative to the mirror), the kind, the champion's file id and the skin number.
 */
export function artRequestOf(requestPath) {
  const match = ART_PATH.exec(requestPath);
  if (!match) return undefined;
  const [, prefix = "/", kind, fileId, num] = match;
  return { ddragonPath: prefix, kind, fileId, num: Number(num), ...ART_SIZES[kind] };
}

const REMEMBERED = 256;

/** Draws (and remembers the last few of) the stand-in pictures for the mirror folder `root`. */
export function createStandInArt(root) {
  const books = new Map();
  const drawn = new Map();
  const bookFor = (ddragonPath) => {
    if (!books.has(ddragonPath)) {
      const segments = ddragonPath.split("/").filter((segment) => segment !== "" && segment !== ".");
      // The path was matched against a strict pattern, but a ".." must still never lead outside.
      books.set(ddragonPath, createNameBook(segments.includes("..") ? root : path.join(root, ...segments)));
    }
    return books.get(ddragonPath);
  };
  return async (request) => {
    const key = `${request.ddragonPath}|${request.kind}|${request.fileId}|${request.num}`;
    const known = drawn.get(key);
    if (known) {
      drawn.delete(key);
      drawn.set(key, known);
      return known;
    }
    const names = await bookFor(request.ddragonPath)(request.fileId, request.num);
    const png = drawStandInPicture({ width: request.width, height: request.height, ...names });
    drawn.set(key, png);
    if (drawn.size > REMEMBERED) drawn.delete(drawn.keys().next().value);
    return png;
  };
}
