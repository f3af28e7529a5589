import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { buildCatalog } from "./buildCatalog";
import type { SkinRecord } from "./catalogTypes";
import { SkinArt } from "./SkinArt";
import { FIXTURE_MIRROR, readMirrorSources } from "./testing/mirrorFiles.mjs";

const catalog = buildCatalog(readMirrorSources(FIXTURE_MIRROR), { ddragonUrl: "https://dd.example" });

// Answers are remembered for the whole run, so each test works on a skin no other test shows.
function skin(id: number): SkinRecord {
  const found = catalog.skinById.get(id);
  if (!found) throw new Error(`skin ${id} is not in the fixture`);
  return found;
}

function withHost(answer: (args: Record<string, unknown>) => Promise<unknown>) {
  const invoke = vi.fn((_command: string, args: Record<string, unknown> = {}) => answer(args));
  window.__DRAVOLIN__ = { invoke };
  return invoke;
}

function image(): HTMLImageElement {
  return screen.getByRole("img") as HTMLImageElement;
}

afterEach(() => {
  cleanup();
  delete window.__DRAVOLIN__;
});

describe("SkinArt", () => {
  it("shows the remote picture at once, then the host's data URL", async () => {
    let answer!: (value: string) => void;
    const invoke = withHost(() => new Promise((resolve) => (answer = resolve)));
    render(<SkinArt skin={skin(266003)} />);

    expect(image().src).toBe("https://dd.example/cdn/img/champion/loading/Aatrox_3.jpg");
    expect(image().alt).toBe("Sea Hunter Aatrox");
    expect(image().getAttribute("loading")).toBe("lazy");
    expect(image().getAttribute("decoding")).toBe("async");
    expect(image().draggable).toBe(false);
    expect(invoke).toHaveBeenCalledWith("resolve_local_load_screen", {
      championSlug: "Aatrox",
      championKey: 266,
      skinNum: 3,
      loadScreenPath: skin(266003).loadScreenPath,
    });

    await act(async () => answer("data:image/jpeg;base64,AAAA"));
    expect(image().src).toBe("data:image/jpeg;base64,AAAA");
  });

  it("shows a local file path through the asset scheme and asks only once per art", async () => {
    const invoke = withHost(
      async () => "/games/League of Legends/Game/DATA/FINAL/Champions/Jinx/Skins/LoadScreen_4.jpg",
    );
    const { unmount } = render(<SkinArt skin={skin(222004)} />);
    const expected = `asset://localhost/${encodeURIComponent("/games/League of Legends/Game/DATA/FINAL/Champions/Jinx/Skins/LoadScreen_4.jpg")}`;
    await waitFor(() => expect(image().src).toBe(expected));
    unmount();

    render(<SkinArt skin={skin(222004)} />);
    expect(image().src).toBe(expected);
    expect(invoke).toHaveBeenCalledTimes(1);
  });

  it("falls back to the remote picture when the local one does not display", async () => {
    withHost(async () => "data:image/jpeg;base64,broken");
    render(<SkinArt skin={skin(222038)} />);
    await waitFor(() => expect(image().src).toBe("data:image/jpeg;base64,broken"));
    fireEvent.error(image());
    expect(image().src).toBe("https://dd.example/cdn/img/champion/loading/Jinx_38.jpg");
  });

  it.each([
    ["no picture", async () => null, 21007],
    ["an empty answer", async () => "", 21018],
    ["a host failure", async () => Promise.reject("League is not installed."), 21060],
  ])("keeps the remote picture for %s", async (_label, answer, id) => {
    const invoke = withHost(answer);
    render(<SkinArt skin={skin(id)} />);
    await waitFor(() => expect(invoke).toHaveBeenCalled());
    await act(async () => {});
    expect(image().src).toBe(skin(id).loadScreenUrl);
  });

  it("asks for the selected form's picture under its own key", async () => {
    const invoke = withHost(async () => null);
    const seraphine = skin(147001);
    const { rerender } = render(<SkinArt skin={seraphine} formIndex={9} />);
    expect(image().src).toBe("https://dd.example/cdn/img/champion/loading/Seraphine_3.jpg");
    expect(image().alt).toBe("K/DA ALL OUT Seraphine Superstar");
    rerender(<SkinArt skin={seraphine} />);
    expect(image().alt).toBe("K/DA ALL OUT Seraphine Indie");
    await waitFor(() => expect(invoke).toHaveBeenCalledTimes(2));
    expect(invoke.mock.calls.map(([, args]) => [args?.skinNum, args?.loadScreenPath])).toEqual([
      [3, seraphine.forms[2]?.loadScreenPath],
      [1, seraphine.forms[0]?.loadScreenPath],
    ]);
  });

  it("keeps the remote picture outside the desktop host", async () => {
    render(<SkinArt skin={skin(99006)} />);
    await act(async () => {});
    expect(image().src).toBe(skin(99006).loadScreenUrl);
  });

  describe("when no picture will show", () => {
    it.each([
      // The host has no local art; the remote picture fails.
      ["the remote picture", async () => null, 103001],
      // The local file fails, then the remote one too.
      ["the local and the remote picture", async () => "data:image/jpeg;base64,broken", 103007],
    ])("after %s fails it draws the names in the picture's place", async (_label, answer, id) => {
      withHost(answer);
      const shown = skin(id);
      render(<SkinArt skin={shown} className="slot-art-image" />);
      if (id === 103007) {
        await waitFor(() => expect(image().src).toBe("data:image/jpeg;base64,broken"));
        fireEvent.error(image());
      }
      await waitFor(() => expect(image().src).toBe(shown.loadScreenUrl));
      fireEvent.error(image());

      const placeholder = screen.getByRole("img", { name: shown.displayName });
      expect(placeholder.tagName).toBe("DIV");
      expect(placeholder.className).toContain("slot-art-image");
      expect(placeholder.textContent).toBe(`${shown.championName}${shown.displayName}`);
      expect(document.querySelector("img")).toBeNull();
    });

    it("names a base skin once, and shows the next skin's picture again", async () => {
      withHost(async () => null);
      const base = skin(1000);
      const { rerender } = render(<SkinArt skin={base} />);
      fireEvent.error(image());
      expect(screen.getByRole("img", { name: "Annie" }).textContent).toBe("Annie");

      rerender(<SkinArt skin={skin(1003)} />);
      expect(image().tagName).toBe("IMG");
      expect(image().src).toBe(skin(1003).loadScreenUrl);
    });
  });
});
