import { type PictureJob, type PictureRun, runPictureJob } from "./pictureJob";
import type { PictureWorkerReply, PictureWorkerRequest } from "./pictureWorkerProtocol";

/** The parts of a Worker the renderer uses. */
export interface PictureWorkerPort {
  postMessage(message: PictureWorkerRequest): void;
  onmessage: ((event: MessageEvent<PictureWorkerReply>) => void) | null;
  onerror: ((event: Event) => void) | null;
  terminate(): void;
}

export interface PictureRenderer {
  render(job: PictureJob): Promise<PictureRun>;
}

/** The worker bundled with the app, served from the app's own scheme like the page. */
export function startPictureWorker(): PictureWorkerPort {
  return new Worker(new URL("./pictureWorker.ts", import.meta.url), {
    type: "module",
    name: "dravolin-picture",
  }) as unknown as PictureWorkerPort;
}

/** The same render on this thread, on a page canvas. */
export function renderOnThisThread(job: PictureJob): Promise<PictureRun> {
  const canvas = document.createElement("canvas");
  const encode = () =>
    new Promise<Blob | null>((resolve, reject) => {
      try {
        canvas.toBlob(resolve, "image/png");
      } catch (error) {
        reject(error);
      }
    });
  return runPictureJob(job, canvas, encode);
}

interface Pending {
  readonly job: PictureJob;
  readonly resolve: (run: PictureRun) => void;
}

/**
 * Renders pictures in a worker, so the interface keeps answering while the art is drawn and
 * encoded. Where no worker can do it (no Worker support, its script fails to load, or it has no
 * canvas or fonts) the picture is rendered on this thread instead: the interface stalls for that
 * while, but Copy still works. A render the worker finished with a failure is not retried here;
 * it would fail the same way.
 */
export function createPictureRenderer(
  startWorker: (() => PictureWorkerPort) | null = defaultStarter(),
  onThisThread: (job: PictureJob) => Promise<PictureRun> = renderOnThisThread,
): PictureRenderer {
  let port: PictureWorkerPort | null = null;
  let broken = startWorker === null;
  let nextId = 1;
  const pending = new Map<number, Pending>();

  const fallBack = () => {
    broken = true;
    port?.terminate();
    port = null;
    const waiting = [...pending.values()];
    pending.clear();
    for (const item of waiting) void onThisThread(item.job).then(item.resolve);
  };

  const ensurePort = (): PictureWorkerPort | null => {
    if (broken || !startWorker) return null;
    if (port) return port;
    try {
      port = startWorker();
    } catch {
      broken = true;
      return null;
    }
    port.onmessage = (event) => {
      const reply = event.data;
      if (reply.kind === "unsupported") {
        fallBack();
        return;
      }
      const item = pending.get(reply.id);
      if (!item) return;
      pending.delete(reply.id);
      item.resolve({
        result: reply.kind === "png" ? { ok: true, png: reply.png } : { ok: false, message: reply.message },
        steps: reply.steps,
      });
    };
    port.onerror = (event) => {
      event.preventDefault?.();
      fallBack();
    };
    return port;
  };

  return {
    render(job) {
      const worker = ensurePort();
      if (!worker) return onThisThread(job);
      const id = nextId++;
      return new Promise<PictureRun>((resolve) => {
        pending.set(id, { job, resolve });
        try {
          worker.postMessage({ id, job });
        } catch {
          fallBack();
        }
      });
    },
  };
}

function defaultStarter(): (() => PictureWorkerPort) | null {
  return typeof Worker === "undefined" || typeof OffscreenCanvas === "undefined" ? null : startPictureWorker;
}
