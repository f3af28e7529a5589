import { afterEach, describe, expect, it, vi } from "vitest";
import { invoke, NO_HOST_MESSAGE } from "./host";
import { requestLocalLoadScreen } from "./hostCommands";

afterEach(() => {
  delete window.__DRAVOLIN__;
});

function withHost(answer: (command: string, args: unknown) => Promise<unknown>) {
  const bridgeInvoke = vi.fn(answer);
  window.__DRAVOLIN__ = { invoke: bridgeInvoke };
  return bridgeInvoke;
}

describe("host commands", () => {
  it("sends the name and arguments unchanged and passes the result back", async () => {
    const bridge = withHost(async () => "data:image/jpeg;base64,AAAA");
    const args = { championSlug: "Ahri", championKey: 103, skinNum: 1, loadScreenPath: null };
    await expect(requestLocalLoadScreen(args)).resolves.toBe("data:image/jpeg;base64,AAAA");
    expect(bridge).toHaveBeenCalledWith("resolve_local_load_screen", args);
    bridge.mockClear();
    await invoke("lcu_status");
    expect(bridge).toHaveBeenCalledWith("lcu_status", {});
  });

  it("rejects with the host's text, whatever the bridge rejected with", async () => {
    withHost(() => Promise.reject(new Error("League client lockfile was not found.")));
    await expect(invoke("league_friends")).rejects.toBe("League client lockfile was not found.");
    withHost(() => Promise.reject("Unknown command."));
    await expect(invoke("sync_local_collection")).rejects.toBe("Unknown command.");
  });

  it("sends a binary argument as bytes beside the other arguments, and only to a host that takes them", async () => {
    const invokeBridge = vi.fn(async () => null);
    const send = vi.fn(async () => null);
    window.__DRAVOLIN__ = { invoke: invokeBridge, send };
    const pixels = new ArrayBuffer(16);
    await expect(invoke("clipboard:write_png", { width: 2, height: 2, pixels })).resolves.toBeNull();
    expect(send).toHaveBeenCalledWith("clipboard:write_png", { width: 2, height: 2 }, pixels);
    expect(invokeBridge).not.toHaveBeenCalled();

    send.mockImplementationOnce(() => Promise.reject(new Error("The system clipboard could not be taken.")));
    await expect(invoke("clipboard:write_png", { width: 2, height: 2, pixels })).rejects.toBe(
      "The system clipboard could not be taken.",
    );

    window.__DRAVOLIN__ = { invoke: invokeBridge };
    await expect(invoke("clipboard:write_png", { width: 2, height: 2, pixels })).rejects.toBe(
      "The Dravolin desktop host cannot take binary data for clipboard:write_png.",
    );
    expect(invokeBridge).not.toHaveBeenCalled();
  });

  it("without the desktop host: no local art, and other commands reject with the no-host text", async () => {
    await expect(
      requestLocalLoadScreen({ championSlug: "Ahri", championKey: 103, skinNum: 0, loadScreenPath: null }),
    ).resolves.toBeNull();
    await expect(invoke("league_install_status")).rejects.toBe(NO_HOST_MESSAGE);
  });
});

// Checked by the type checker (the build runs it), never called: the command table rejects
// unknown names, missing or mistyped arguments, and results read as the wrong record.
export function commandTableChecks(): void {
  // @ts-expect-error no such command
  void invoke("lcu_statuss");
  // @ts-expect-error the load-screen lookup needs its arguments
  void invoke("resolve_local_load_screen");
  const keyAsText = { championSlug: "Ahri", championKey: "103", skinNum: 0, loadScreenPath: null };
  // @ts-expect-error championKey is a number
  void invoke("resolve_local_load_screen", keyAsText);
  // @ts-expect-error lcu_status takes no arguments
  void invoke("lcu_status", { port: 1 });
  void invoke("lcu_status").then((status) => {
    // @ts-expect-error an LcuStatus has no found flag
    void status.found;
  });
}
