// @vitest-environment node
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { startMirrorServer, type RunningMirror } from "../../tools/catalog-server/server.mjs";
import { createNameBook } from "../../tools/catalog-server/skinNames.mjs";
import { ART_SIZES } from "../../tools/catalog-server/standInArt.mjs";
import { wrapWords } from "../../tools/catalog-server/standInPicture.mjs";
import { FIXTURE_MIRROR } from "./testing/mirrorFiles.mjs";
import { readPng, type ReadPng } from "./testing/readPng.mjs";
import { makeTempMirror } from "./testing/tempMirror.mjs";

const TEXT = [245, 237, 221];

/** The rows holding the name's letters (the one colour they are drawn in). */
function textRows(picture: ReadPng): number[] {
  const rows: number[] = [];
  for (let y = 0; y < picture.height; y += 1) {
    for (let x = 0; x < picture.width; x += 1) {
      const [r, g, b] = picture.pixel(x, y);
      if (r === TEXT[0] && g === TEXT[1] && b === TEXT[2]) {
        rows.push(y);
        break;
      }
    }
  }
  return rows;
}

let mirror: RunningMirror;
beforeAll(async () => {
  mirror = await startMirrorServer({ root: FIXTURE_MIRROR, port: 0 });
});
afterAll(() => mirror.close());

describe("stand-in skin pictures of the mirror server", () => {
  it.each([
    ["/ddragon/cdn/img/champion/loading/Aatrox_3.jpg", ART_SIZES.loading, [308, 560]],
    ["/ddragon/cdn/img/champion/loading/FiddleSticks_0.jpg", ART_SIZES.loading, [308, 560]],
    ["/ddragon/cdn/img/champion/splash/Jinx_4.jpg", ART_SIZES.splash, [1215, 717]],
    ["/ddragon/cdn/img/champion/centered/Ahri_1.jpg", ART_SIZES.centered, [1280, 720]],
    ["/ddragon/cdn/img/champion/tiles/Lux_0.jpg", ART_SIZES.tiles, [380, 380]],
    // A champion the mirror does not know still gets a picture.
    ["/ddragon/cdn/img/champion/loading/Nobody_12.jpg", ART_SIZES.loading, [308, 560]],
  ])(
    "answers %s with a PNG of the real picture's size, readable from another origin",
    async (path, size, [width, height]) => {
      expect(size).toEqual({ width, height });
      const response = await fetch(mirror.url + path, { headers: { Origin: "dravolin://localhost" } });
      expect(response.status).toBe(200);
      expect(response.headers.get("content-type")).toBe("image/png");
      expect(response.headers.get("access-control-allow-origin")).toBe("*");
      const picture = readPng(await response.arrayBuffer());
      expect([picture.width, picture.height]).toEqual([width, height]);
      expect(textRows(picture).length).toBeGreaterThan(0);
    },
  );

  it("puts the names in the upper part of a load screen, which the app shows when it cuts the art", async () => {
    const response = await fetch(`${mirror.url}/ddragon/cdn/img/champion/loading/Aatrox_3.jpg`);
    const picture = readPng(await response.arrayBuffer());
    const rows = textRows(picture);
    expect(Math.min(...rows)).toBeGreaterThan(picture.height * 0.2);
    expect(Math.max(...rows)).toBeLessThan(picture.height * 0.5);
  });

  it("gives each skin its own colour and keeps it from one request to the next", async () => {
    const corner = async (path: string) =>
      readPng(await (await fetch(mirror.url + path)).arrayBuffer()).pixel(5, 5);
    const first = await corner("/ddragon/cdn/img/champion/loading/Aatrox_3.jpg");
    expect(await corner("/ddragon/cdn/img/champion/loading/Aatrox_3.jpg")).toEqual(first);
    expect(await corner("/ddragon/cdn/img/champion/loading/Aatrox_30.jpg")).not.toEqual(first);
  });

  it.each([
    ["HEAD", "/ddragon/cdn/img/champion/loading/Ahri_0.jpg", 200],
    ["GET", "/ddragon/cdn/img/champion/loading/Ahri_0.png", 404],
    ["GET", "/ddragon/cdn/img/champion/loading/Ahri.jpg", 404],
    ["GET", "/ddragon/cdn/img/champion/other/Ahri_0.jpg", 404],
    ["GET", "/ddragon/cdn/img/champion/loading/..%2F..%2Fapi_0.jpg", 404],
  ])("%s %s answers %i", async (method, path, status) => {
    const response = await fetch(mirror.url + path, { method });
    expect(response.status).toBe(status);
    if (method === "HEAD") expect(Number(response.headers.get("content-length"))).toBeGreaterThan(0);
  });

  it("serves a picture the folder holds as it is", async () => {
    const jpeg = new Uint8Array([0xff, 0xd8, 0xff, 0xe0, 1, 2, 3, 0xff, 0xd9]);
    const folder = await makeTempMirror({ "ddragon/cdn/img/champion/loading/Ahri_0.jpg": jpeg });
    const own = await startMirrorServer({ root: folder.root, port: 0 });
    try {
      const response = await fetch(`${own.url}/ddragon/cdn/img/champion/loading/Ahri_0.jpg`);
      expect(response.headers.get("content-type")).toBe("image/jpeg");
      expect(new Uint8Array(await response.arrayBuffer())).toEqual(jpeg);
    } finally {
      await own.close();
      await folder.remove();
    }
  });
});

describe("the names on a stand-in picture", () => {
  const names = createNameBook(`${FIXTURE_MIRROR}/ddragon`);

  it.each([
    ["Aatrox", 3, "Aatrox", "Sea Hunter Aatrox"],
    ["Aatrox", 0, "Aatrox", "Aatrox"],
    // The art's file id is spelt differently from the champion id.
    ["FiddleSticks", 1, "Fiddlesticks", "Spectral Fiddlesticks"],
    ["Aatrox", 999, "Aatrox", "Aatrox 999"],
    ["Nobody", 2, "Nobody", "Nobody 2"],
  ])("%s skin %i: %s, %s", async (fileId, num, championName, skinName) => {
    expect(await names(fileId, num)).toEqual({ championName, skinName });
  });

  it("still answers for a folder without champion data", async () => {
    expect(await createNameBook("/nonexistent/ddragon")("Ahri", 0)).toEqual({
      championName: "Ahri",
      skinName: "Ahri",
    });
  });

  it.each([
    ["SEA HUNTER AATROX", 15, 4, ["SEA HUNTER", "AATROX"]],
    ["A VERYLONGWORDINDEED", 8, 4, ["A", "VERYLONG", "WORDINDE", "ED"]],
    ["ONE TWO THREE FOUR", 5, 2, ["ONE", "TW..."]],
    ["", 10, 4, []],
  ])("wraps %j at %i characters into at most %i lines", (text, limit, maxLines, lines) => {
    expect(wrapWords(text, limit, maxLines)).toEqual(lines);
  });
});
