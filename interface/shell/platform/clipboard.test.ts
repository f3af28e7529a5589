import { afterEach, describe, expect, it, vi } from "vitest";
import { clipboardTakesPixels, writePictureToClipboard, writeTextToClipboard } from "./clipboard";

type PlatformWrite = ((text: string) => Promise<void>) | undefined;

function usePlatform(writeText: PlatformWrite, copyCommand: () => boolean) {
  Object.defineProperty(navigator, "clipboard", {
    value: writeText === undefined ? undefined : { writeText },
    configurable: true,
  });
  const execCommand = vi.fn(copyCommand);
  Object.defineProperty(document, "execCommand", { value: execCommand, configurable: true });
  return execCommand;
}

afterEach(() => {
  Reflect.deleteProperty(navigator, "clipboard");
  Reflect.deleteProperty(document, "execCommand");
  delete window.__DRAVOLIN__;
});

describe("writePictureToClipboard", () => {
  const pixels = { kind: "pixels", width: 1, height: 1, pixels: new ArrayBuffer(4) } as const;
  const hostSending = (answer: () => Promise<unknown>) => {
    const send = vi.fn(answer);
    window.__DRAVOLIN__ = { invoke: vi.fn(), send };
    return send;
  };

  it("hands pixels to the host, which encodes and writes them", async () => {
    const send = hostSending(async () => null);
    expect(clipboardTakesPixels()).toBe(true);
    expect(await writePictureToClipboard(pixels)).toEqual({ ok: true });
    expect(send).toHaveBeenCalledWith("clipboard:write_png", { width: 1, height: 1 }, pixels.pixels);
  });

  it.each<[string, () => void, object]>([
    [
      "the host's refusal, in its words",
      () => hostSending(() => Promise.reject("The system clipboard could not be taken.")),
      { ok: false, code: "refused", message: "The system clipboard could not be taken." },
    ],
    [
      "a host without binary calls",
      () => (window.__DRAVOLIN__ = { invoke: vi.fn() }),
      {
        ok: false,
        code: "refused",
        message: "The Dravolin desktop host cannot take binary data for clipboard:write_png.",
      },
    ],
  ])("reports %s", async (_case, arrange, expected) => {
    arrange();
    expect(await writePictureToClipboard(pixels)).toEqual(expected);
  });

  it("takes PNG files, not pixels, where no host encodes them, and writes them through the web view", async () => {
    expect(clipboardTakesPixels()).toBe(false);
    window.__DRAVOLIN__ = { invoke: vi.fn() };
    expect(clipboardTakesPixels()).toBe(false);
    const write = vi.fn(async (_items: unknown[]) => undefined);
    Object.defineProperty(navigator, "clipboard", { value: { write }, configurable: true });
    vi.stubGlobal("ClipboardItem", class {});
    const png = new Blob(["png"], { type: "image/png" });
    expect(await writePictureToClipboard({ kind: "png", png })).toEqual({ ok: true });
    expect(write).toHaveBeenCalledTimes(1);
    vi.unstubAllGlobals();
  });
});

describe("writeTextToClipboard", () => {
  const refuse = (message: string) => () => Promise.reject(new DOMException(message));

  it.each<[string, PlatformWrite, () => boolean, object, boolean]>([
    ["the platform write succeeds", () => Promise.resolve(), () => false, { ok: true }, false],
    ["no platform write, the copy command works", undefined, () => true, { ok: true }, true],
    ["the platform refuses, the copy command works", refuse("Denied."), () => true, { ok: true }, true],
    [
      "both refuse: the platform's reason",
      refuse("Write permission denied."),
      () => false,
      { ok: false, code: "refused", message: "Write permission denied." },
      true,
    ],
    [
      "both refuse without a reason",
      refuse(""),
      () => false,
      { ok: false, code: "refused", message: "Copy failed" },
      true,
    ],
    [
      "the copy command throws",
      undefined,
      () => {
        throw new DOMException("Not allowed here.");
      },
      { ok: false, code: "refused", message: "Not allowed here." },
      true,
    ],
  ])("%s", async (_case, writeText, copyCommand, expected, usedCopyCommand) => {
    const execCommand = usePlatform(writeText, copyCommand);
    expect(await writeTextToClipboard("ABC123")).toEqual(expected);
    expect(execCommand).toHaveBeenCalledTimes(usedCopyCommand ? 1 : 0);
    // The hidden field never stays behind.
    expect(document.querySelector("textarea")).toBeNull();
  });

  it("copies the text itself through the hidden field", async () => {
    let selected = "";
    usePlatform(undefined, () => {
      selected = document.querySelector("textarea")?.value ?? "";
      return true;
    });
    await writeTextToClipboard("Friend code ABC123");
    expect(selected).toBe("Friend code ABC123");
  });
});
