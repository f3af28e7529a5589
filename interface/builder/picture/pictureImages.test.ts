// @vitest-environment node
import { describe, expect, it } from "vitest";
import { type LoadedImage, cachedImages, imagesLoader } from "./pictureImages";

/** A loader that counts loads and gives-back per address; addresses starting "bad" fail. */
function countingLoader() {
  const loads: string[] = [];
  const released: string[] = [];
  const load = async (url: string): Promise<LoadedImage> => {
    loads.push(url);
    if (url.startsWith("bad")) throw new Error(`no ${url}`);
    return { image: { width: 1, height: 1 } as never, release: () => released.push(url) };
  };
  return { load, loads, released };
}

const settled = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("kept pictures", () => {
  it("loads a picture once across renders and gives back the least recently used beyond the limit", async () => {
    const { load, loads, released } = countingLoader();
    const loadAll = imagesLoader(cachedImages(load, 3));
    const render = async (urls: string[]) => {
      for (const image of await loadAll(urls)) image.release();
      await settled();
    };
    await render(["a", "b", "c"]);
    await render(["a", "b", "c"]);
    expect(loads).toEqual(["a", "b", "c"]);
    expect(released).toEqual([]);

    await render(["a", "d"]); // b is now the oldest
    expect(loads).toEqual(["a", "b", "c", "d"]);
    expect(released).toEqual(["b"]);
    await render(["b"]);
    expect(loads.at(-1)).toBe("b");
    expect(released).toEqual(["b", "c"]);
  });

  it("never gives back a picture a render still draws with", async () => {
    const { load, loads, released } = countingLoader();
    const loadOne = cachedImages(load, 1);
    const held = await loadOne("a");
    (await loadOne("b")).release();
    await settled();
    expect(released).toEqual(["b"]); // over the limit: "a" is in use, so the unused "b" goes
    held.release();
    held.release(); // a second give-back counts once
    await settled();
    expect(released).toEqual(["b"]);
    (await loadOne("a")).release();
    (await loadOne("c")).release();
    await settled();
    expect(loads).toEqual(["a", "b", "c"]);
    expect(released).toEqual(["b", "a"]);
  });

  it("does not keep a failed load, and gives back the render's other pictures", async () => {
    const { load, loads, released } = countingLoader();
    const loadAll = imagesLoader(cachedImages(load, 0));
    await expect(loadAll(["a", "bad"])).rejects.toThrow("no bad");
    await expect(loadAll(["bad"])).rejects.toThrow("no bad");
    await settled();
    expect(loads).toEqual(["a", "bad", "bad"]);
    expect(released).toEqual(["a"]);
  });
});
