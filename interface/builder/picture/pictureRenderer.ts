import { createWorkerClient, type WorkerPort, type WorkerReading } from "../../shell/platform/workerClient";
import { type PictureJob, type PictureRun, runPictureJob } from "./pictureJob";
import type { PictureWorkerReply, PictureWorkerRequest } from "./pictureWorkerProtocol";

/** The parts of a Worker the renderer uses. */
export type PictureWorkerPort = WorkerPort<PictureWorkerRequest, PictureWorkerReply>;

export interface PictureRenderer {
  render(job: PictureJob): Promise<PictureRun>;
  /** Stops the worker; pictures still waiting on it fail, later ones render on this thread. */
  dispose(): void;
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

function readReply(reply: PictureWorkerReply): WorkerReading<PictureRun> {
  // A render the worker finished with a failure is an answer: on this thread it would fail the
  // same way.
  if (reply.kind === "unsupported") return { kind: "unusable" };
  return {
    kind: "answer",
    id: reply.id,
    answer: {
      result:
        reply.kind === "picture"
          ? { ok: true, picture: reply.picture }
          : { ok: false, message: reply.message },
      steps: reply.steps,
    },
  };
}

/**
 * Renders pictures in a worker, so the interface keeps answering while the art is drawn and
 * encoded. Where no worker can do it (no Worker support, its script fails to load, it refuses a
 * message, or it has no canvas or fonts) the picture is rendered on this thread instead: the
 * interface stalls for that while, but Copy still works. A render the worker finished with a
 * failure is not retried here; it would fail the same way.
 */
export function createPictureRenderer(
  startWorker: (() => PictureWorkerPort) | null = defaultStarter(),
  onThisThread: (job: PictureJob) => Promise<PictureRun> = renderOnThisThread,
): PictureRenderer {
  const client = createWorkerClient({
    start: startWorker,
    onPage: onThisThread,
    requests: (job: PictureJob, id) => [{ id, job }],
    read: readReply,
    stoppedMessage: "The picture renderer was stopped.",
  });
  return { render: (job) => client.run(job), dispose: () => client.dispose() };
}

function defaultStarter(): (() => PictureWorkerPort) | null {
  return typeof Worker === "undefined" || typeof OffscreenCanvas === "undefined" ? null : startPictureWorker;
}
