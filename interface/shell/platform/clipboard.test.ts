import { afterEach, describe, expect, it, vi } from "vitest";
import { writeTextToClipboard } from "./clipboard";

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
