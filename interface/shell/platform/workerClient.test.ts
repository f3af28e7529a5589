// @vitest-environment node
import { describe, expect, it, vi } from "vitest";
import { type WorkerPort, type WorkerReading, createWorkerClient } from "./workerClient";

interface Request {
  readonly id: number;
  readonly n: number;
}
type Reply =
  | { readonly id: number; readonly doubled: number }
  | { readonly id: number; readonly error: string }
  | { readonly unusable: true };

/** "silent": received, never answered. */
type Mishap = "throw" | "error event" | "silent";

/** A worker that doubles numbers, answering later as a real one does; `behave` breaks it. */
class FakeWorker implements WorkerPort<Request, Reply> {
  onmessage: ((event: MessageEvent<Reply>) => void) | null = null;
  onerror: ((event: Event) => void) | null = null;
  readonly received: Request[] = [];
  terminated = false;

  constructor(private readonly behave: (request: Request) => Reply | Mishap = double) {}

  postMessage(message: Request): void {
    const reaction = this.behave(message);
    if (reaction === "throw") throw new DOMException("The object could not be cloned.", "DataCloneError");
    this.received.push(message);
    if (reaction === "silent") return;
    setTimeout(() => {
      if (reaction === "error event") this.onerror?.(new Event("error"));
      else this.onmessage?.({ data: reaction } as MessageEvent<Reply>);
    });
  }

  terminate(): void {
    this.terminated = true;
  }
}

const double = ({ id, n }: Request): Reply => ({ id, doubled: n * 2 });

function read(reply: Reply): WorkerReading<string> {
  if ("unusable" in reply) return { kind: "unusable" };
  if ("error" in reply) return { kind: "failed", id: reply.id, message: reply.error };
  return { kind: "answer", id: reply.id, answer: `worker ${reply.doubled}` };
}

function client(start: (() => FakeWorker) | null) {
  const onPage = vi.fn(async (n: number) => `page ${n * 2}`);
  const doubler = createWorkerClient({
    start,
    onPage,
    requests: (n: number, id) => [{ id, n }],
    read,
    stoppedMessage: "Stopped.",
  });
  return { doubler, onPage };
}

describe("worker client", () => {
  it.each<[string, () => FakeWorker, string, boolean]>([
    ["answers from the worker", () => new FakeWorker(), "worker", false],
    [
      "runs on the page when the worker cannot be created",
      () => {
        throw new Error("SecurityError");
      },
      "page",
      false,
    ],
    ["runs on the page when postMessage throws", () => new FakeWorker(() => "throw"), "page", true],
    [
      "runs on the page after the worker's error event",
      () => new FakeWorker(() => "error event"),
      "page",
      true,
    ],
    [
      "runs on the page when the worker says it cannot do the work",
      () => new FakeWorker(() => ({ unusable: true })),
      "page",
      true,
    ],
  ])("%s, and keeps doing so", async (_case, makeWorker, where, terminated) => {
    const workers: FakeWorker[] = [];
    const { doubler, onPage } = client(() => {
      const worker = makeWorker();
      workers.push(worker);
      return worker;
    });
    expect(await doubler.run(2)).toBe(`${where} 4`);
    expect(await doubler.run(5)).toBe(`${where} 10`);
    expect(onPage).toHaveBeenCalledTimes(where === "page" ? 2 : 0);
    // One worker at most, started once; a failed one is stopped and not tried again.
    expect(workers.length).toBeLessThanOrEqual(1);
    expect(workers.every((worker) => worker.terminated === terminated)).toBe(true);
  });

  it("runs on the page without trying where the platform has no worker", async () => {
    const { doubler, onPage } = client(null);
    expect(await doubler.run(3)).toBe("page 6");
    expect(onPage).toHaveBeenCalledWith(3);
  });

  it("moves every job waiting on a failed worker to the page, each with its own answer", async () => {
    const worker = new FakeWorker((request) => (request.n === 3 ? "error event" : "silent"));
    const { doubler, onPage } = client(() => worker);
    const answers = Promise.all([doubler.run(1), doubler.run(2), doubler.run(3)]);
    expect(await answers).toEqual(["page 2", "page 4", "page 6"]);
    expect(worker.received.map((request) => request.id)).toEqual([1, 2, 3]);
    expect(onPage).toHaveBeenCalledTimes(3);
  });

  it("passes on a failure the worker reports, without running the job again on the page", async () => {
    const { doubler, onPage } = client(() => new FakeWorker(({ id }) => ({ id, error: "Too large." })));
    await expect(doubler.run(1)).rejects.toThrow("Too large.");
    expect(onPage).not.toHaveBeenCalled();
  });

  it("fails the waiting jobs when disposed, and runs later ones on the page", async () => {
    const worker = new FakeWorker(() => "silent");
    const { doubler } = client(() => worker);
    const waiting = doubler.run(1);
    doubler.dispose();
    await expect(waiting).rejects.toThrow("Stopped.");
    expect(worker.terminated).toBe(true);
    expect(await doubler.run(2)).toBe("page 4");
  });
});
